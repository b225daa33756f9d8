/*
 * Shows one card or piece, either owned and with buttons to sell, level up, evolve or change it,
 * or as a preview from its id alone. `init` builds the sheet and hidden buttons; a `SetInfor` then
 * fills the sheet and settles the mode, and for an owned thing the buttons are dressed from its
 * current facts. Selling waits for the server's reply before the popup closes, while levelling up
 * and evolving hand over to another panel. `number_` ties these steps together and is
 * `kNoGrowable` in a preview.
 */
#include "ui/growth/develop/DetailInfo.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "data/ItemTables.h"
#include "engine/base/Log.h"
#include "ui/growth/bag/BoardLayer.h"
#include "ui/growth/bag/Selection.h"
#include "ui/growth/develop/DevelopPanel.h"
#include "ui/growth/develop/EvolutionDetailInfo.h"
#include "ui/growth/develop/GrowthRules.h"
#include "ui/growth/develop/GrowthSheet.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/WeakTips.h"

namespace kx {
namespace {

constexpr int kCardPriority = -2005;
constexpr int kEquipPriority = -2209;
constexpr int kSaleDialogTag = 13120;
/// From this quality on, a sale asks first.
constexpr int kPreciousQuality = 3;
constexpr int kGoldGainedPrompt = 46;
constexpr float kColumnX = 100;
constexpr float kNarrowWidth = 700;
constexpr float kWideWidth = 900;

}  // namespace

CardDetailInfo::CardDetailInfo() : DetailInfo(GrowableKind::Card, kCardPriority) {}
EquipDetailInfo::EquipDetailInfo() : DetailInfo(GrowableKind::Equip, kEquipPriority) {}

DetailInfo::DetailInfo(GrowableKind kind, int touchPriority) : GrowthPanel(kind, touchPriority) {}
DetailInfo::~DetailInfo() = default;

DetailInfo* DetailInfo::create(GrowableKind kind) {
    if (kind == GrowableKind::Card) return CardDetailInfo::create();
    return EquipDetailInfo::create();
}

DetailInfo* DetailInfo::open(Node* parent, int z, GrowableKind kind, int number, DetailMode mode) {
    DetailInfo* popup = parent ? parent->addChild(create(kind), z) : nullptr;
    // Filling comes after adding, so the caller receives a popup that already shows its subject.
    // For an unknown number the popup is still added and returned.
    if (popup) popup->SetInfor(number, mode);
    return popup;
}

bool DetailInfo::init() {
    if (!(isCard() ? loadPanel("UICardDetailLayer.json", 2001) : loadPanel("UIEquipDetailLayer.json", 2002)))
        return false;
    // The sheet works on the loaded layout, so it can only be made once `root_` exists.
    sheet_ = make<GrowthSheet>(kind_, root_.get(), isCard() ? "C1200021" : "E11010001");
    root_->onTap(isCard() ? "CD_CloseBtn" : "EDCloseBtn", [this] { onCloseTapped(); });
    InitBtnInfo();
    showButtonPanel(false);
    passOpeningGuide();
    return true;
}

void DetailInfo::InitBtnInfo() {
    Node* panel = root_->find(named("BtnPanel1"));
    if (!panel) return;
    const auto add = [&](std::string_view name, ui::TapHandler handler) {
        // Buttons start hidden, without title or place. `setAllBtnStatus` later finds them by name
        // and supplies these, so the names here and there must agree.
        addButton(panel, named(name), {}, KAButtonType::Gold, {}, std::move(handler))->setVisible(false);
    };
    add("SellBtn", [this] { askToSell(); });
    add("LevelUpBtn", [this] { openLevelUp(); });
    add("EvolutionBtn", [this] { openEvolution(); });
    add("ChangeBtn", [this] { changeWorn(); });
}

void DetailInfo::onEnter() {
    GrowthPanel::onEnter();
    observeWornChange();
    observeOnStage(isCard() ? "SkillSell" : "SellEquip", [this](const ResponseData& reply) { onSold(reply); });
}

void DetailInfo::SetInfor(int number, DetailMode mode) {
    // The number is stored even if nothing is found for it. The actions look it up again before
    // they use it, so an unknown number sells nothing.
    number_ = number;
    if (mode != DetailMode::Keep) mode_ = mode;
    const auto facts = ownedFacts(kind_, number);
    if (!facts || !sheet_->show(*facts)) return;
    // Fodder gets its buttons in every mode but `View`; anything else gets them in `Main` alone.
    // `mode_` is tested, not `mode`, because `Keep` means the earlier mode still applies.
    showButtonPanel(mode_ == DetailMode::Main || (facts->isFeed && mode_ != DetailMode::View));
    setAllBtnStatus(true);
}

void DetailInfo::SetInfor(const std::string& id) {
    if (isCard() && id.empty()) {
        logLine("m_strCardID is empty");
        return;
    }
    mode_ = DetailMode::View;
    // Without a number, `setAllBtnStatus` and `sell` find nothing owned and return, so a preview
    // cannot act on the thing shown before it.
    number_ = kNoGrowable;
    showButtonPanel(false);
    if (const auto facts = previewFacts(kind_, id)) sheet_->show(*facts);
}

void DetailInfo::SetActiveBtn(DetailMode mode) {
    setAllBtnStatus(mode == DetailMode::Main);
}

// `on` decides only whether buttons react. Which ones are visible, and their title, skin and
// height, follow from the facts, so this has to run again when the facts change.
void DetailInfo::setAllBtnStatus(bool on) {
    const auto facts = ownedFacts(kind_, number_);
    if (!facts) return;
    const auto dress = [&](std::string_view name, const ButtonLook& look) {
        auto* button = root_->find<KAButton>(named(name));
        if (!button) return;
        button->setType(look.skin);
        button->setTitle(look.title);
        button->setPosition({kColumnX, look.y});
        button->setVisible(look.shown);
        button->setEnabled(on && look.shown && look.enabled);
    };
    const DetailButtons buttons = detailButtons(kind_, *facts);
    dress("SellBtn", buttons.sell);
    dress("LevelUpBtn", buttons.levelUp);
    dress("EvolutionBtn", buttons.evolution);
    dress("ChangeBtn", buttons.change);
    root_->show("wornMark", facts->isWorn);
}

/// The window is only as wide as what it holds, and stays centred.
void DetailInfo::showButtonPanel(bool shown) {
    root_->show(named("BtnPanel1"), shown);
    Node* frame = root_->find("frame");
    Node* corner = root_->find("corner");
    if (!frame || !corner) return;
    const float width = shown ? kWideWidth : kNarrowWidth;
    frame->setSize({width, frame->height()});
    // In a root 1100 wide, the frame with buttons is 900 wide and starts at 100; without them it
    // is 700 wide and starts at 200.
    frame->setX((root_->width() - width) / 2);
    corner->setX(width);
}

void DetailInfo::onCloseTapped() {
    if (!isCard()) {
        // In this guide step the tap is swallowed, so the popup of a piece stays open.
        if (inGuideStep({27})) return;
        // Has to happen before the removal, while `parent()` still leads to the node with the
        // selection.
        hideSelection(parent());
    }
    removeFromParent();
}

void DetailInfo::askToSell() {
    KASound::PlayOtherBtnSound();
    const auto owned = ownedGrowable(kind_, number_);
    if (!owned) return;
    // A card is judged by its colour and a piece by its stars: 2 sells at once, 3 opens the
    // dialog, and then nothing is sent until the player confirms.
    if ((isCard() ? owned->color : owned->fullStars) < kPreciousQuality) {
        sell();
    } else if (auto* dialog = addChild(BuyTimesTips::create(), kAboveLayoutZ, kSaleDialogTag)) {
        const auto confirm = [this] {
            removeChildByTag(kSaleDialogTag);
            sell();
        };
        dialog->SetInfo({.confirmName = "btn_comfirm",
                         .onConfirm = confirm,
                         .text = tr("shop.shop_4"),
                         .type = DialogType::CancelOrOk});
    }
}

void DetailInfo::sell() {
    // Checked again because the dialog may have stood open for a while, and the thing may no
    // longer be owned.
    if (!ownedGrowable(kind_, number_)) return;
    // `onSold` reports the difference: 500 gold now and 620 then give a prompt of 120. This holds
    // only if the role's gold already includes the sale when the reply is handled.
    goldBeforeSale_ = currentRole().gold;
    if (isCard()) {
        KAAction::sendsellSkillCard(number_);
    } else {
        KAAction::sendsellEquip(number_);
    }
}

void DetailInfo::onSold(const ResponseData& reply) {
    // After a failed sale the popup stays, so the player can try again.
    if (!reply.ok()) return;
    WeakTipEnum::showPromptWithRetCode(kGoldGainedPrompt, {{"Num", currentRole().gold - goldBeforeSale_}});
    passLeavingGuide();
    // Comes last, since the popup may not outlive its removal and the lines above still use its
    // members.
    removeFromParent();
}

void DetailInfo::openEvolution() {
    KASound::PlayOtherBtnSound();
    auto* panel = EvolutionDetailInfo::create();
    if (!panel) return;
    panel->SetInfor(number_, kind_);
    handOver(panel, Slide::Forward);
}

void DetailInfo::openLevelUp() {
    KASound::PlayOtherBtnSound();
    DevelopPanel* panel = DevelopPanel::create(kind_);
    if (!panel) return;
    panel->SetInfor(number_, DetailMode::LevelUp);
    // The guide step is passed as a callback to `handOver` and not advanced here.
    handOver(panel, Slide::Forward, [this] { passLeavingGuide(); });
}

void DetailInfo::passLeavingGuide() const {
    if (!isCard()) passGuideStep({3});
}

Node* showItemPreview(Node* parent, const std::string& id, int z) {
    if (!parent || id.empty()) return nullptr;
    // A leading 'C' alone makes it a card. Any other id needs an item row of type "equip" to get
    // this popup; the rest, unknown ids included, go to `BoardLayer`.
    const bool isCard = id.starts_with('C');
    if (!isCard) {
        const ItemDesc* item = ItemLib::getItemDesc(id);
        if (!item || item->type != "equip") return BoardLayer::preview(parent, id, z);
    }
    DetailInfo* popup = parent->addChild(DetailInfo::create(isCard ? GrowableKind::Card : GrowableKind::Equip), z);
    if (popup) popup->SetInfor(id);
    return popup;
}

}  // namespace kx
