/*
 * Runs the card screen as two tabs over one layout: the worn slots, and the owned cards by type.
 * `filter_` alone decides which is shown; tab buttons and notifications lead to `initLayer`, which
 * redraws from it. Tapping a slot opens the details of its card, or a chooser if it holds none.
 * Once a card has been put in, the chooser posts "CardlistClose", which ends in
 * `onInfoLayerClose`. `init` must have loaded the layout and made the list before the other
 * methods run.
 */
#include "ui/growth/cards/CardLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/player/CardManager.h"
#include "core/player/TaskManager.h"
#include "data/CardTables.h"
#include "engine/base/Log.h"
#include "ui/growth/cards/CardIconBtn.h"
#include "ui/growth/cards/CardListTableView.h"
#include "ui/growth/cards/CardSlots.h"
#include "ui/growth/cards/Choosers.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/WeakTips.h"

namespace kx {
namespace {

constexpr int kPopupZ = 101;
constexpr int kPairedSkillShut = 89;
constexpr int kPairedRageShut = 90;

// Serves both the taps set up in `init` and the focus marks in `reloadTableView`, so the two stay
// in step when a type is added.
constexpr std::pair<int, const char*> kFilters[]{
    {CardType::Fight, "btn_fightSkill"},
    {CardType::Assist, "btn_assiSkill"},
    {CardType::Rage, "btn_changeSkill"},
    {CardType::Feed, "btn_expSkill"},
};

// Assist panels are numbered from 0 again, so slot `kFirstPassiveSlot + 1` gives "assSkill_1",
// while fight panels use the slot number itself.
std::string panelOf(int slot) {
    switch (slotKind(slot)) {
        case CardType::Fight: return fmt::format("fightSkill_{}", slot);
        case CardType::Rage: return "change_skill_0";
        default: return fmt::format("assSkill_{}", slot - CardManager::kFirstPassiveSlot);
    }
}

}  // namespace

CardLayer::CardLayer() = default;
CardLayer::~CardLayer() = default;

bool CardLayer::init() {
    if (!UITemplat::init()) return false;
    Node* listFrame = loadContent("SkillLayer.json") ? content()->find("scrollView") : nullptr;
    if (!listFrame) {
        logLine("create skillLayer error!");
        return false;
    }
    list_ = listFrame->addChild(CardListTableView::create(listFrame->size()));

    const auto onClick = [this](const char* button, std::optional<int> filter) {
        content()->onTap(button, [this, filter] {
            KASound::PlayOtherBtnSound();
            showTab(filter);
        });
    };
    onClick("btn_skillslot", std::nullopt);
    onClick("btn_mySkill", CardType::Fight);
    for (const auto& [type, button] : kFilters) onClick(button, type);

    TaskManager::getInstance().checkTaskAndUpdate("skillLayer");
    passGuideStep({6, 7, 23, 24, 30});
    return true;
}

void CardLayer::onEnter() {
    UITemplat::onEnter();
    // A change to the cards redraws the tab that is open, whereas a change to what is worn goes
    // back to the slot tab.
    observeOnStage("CardChange", [this] { initLayer(); });
    observeOnStage("CardlistClose", [this] { onInfoLayerClose(); });
    observeOnStage("CardEquipChange", [this] { loadEquipment(); });
    loadEquipment();
    KASound::playOpenSurface();
}

void CardLayer::showTab(std::optional<int> filter) {
    filter_ = filter;
    initLayer();
    list_->scrollToStart();
}

void CardLayer::initLayer() {
    const bool listing = filter_.has_value();
    for (const char* name : {"btn_skillslot", "Button_181493"}) content()->focus(name, !listing);
    for (const char* name : {"btn_mySkill", "Button_181494"}) content()->focus(name, listing);
    content()->show("panel_skill", !listing);
    content()->show("panel_mySkill", listing);
    if (listing) {
        reloadTableView();
    } else {
        initCardBottom();
    }
}

void CardLayer::initCardBottom() {
    for (int slot = 0; slot < CardManager::kSlotCount; ++slot) {
        Node* panel = content()->find(panelOf(slot));
        if (!panel) continue;
        panel->removeAllChildren();
        CardIconBtn* button = panel->addChild(CardIconBtn::create());
        button->setName(fmt::format("slot{}", slot));
        button->SetCallBack([this, slot] { OnCardClick(slot); }, TouchPriority::kWindowContent);
        button->SetInfor(isSlotShut(slot) ? CardIconBtn::State::Locked : CardIconBtn::State::Open, slot);
    }
    // Slot n pairs with the assist slot n + `kFirstPassiveSlot`, so counting up to that constant
    // visits each pair once.
    for (int pair = 0; pair < CardManager::kFirstPassiveSlot; ++pair) playAimationAtIndexPostion(pair);
}

void CardLayer::playAimationAtIndexPostion(int pair) {
    Node* link = content()->find(fmt::format("animate_{}", pair));
    if (!link) return;
    link->removeAllChildren();
    if (slotEntry(pair) > 0) link->addChild(SkillUpdateAnimation::create());
}

// `filter_` must hold a value here, as it is dereferenced below; `initLayer` calls this only when
// it does.
void CardLayer::reloadTableView() {
    Node* cursor = content()->find("ImageView_129490");
    for (const auto& [type, name] : kFilters) {
        ui::Widget* button = content()->find(name);
        if (!button) continue;
        button->setFocused(type == filter_);
        if (cursor && type == filter_) cursor->setY(button->y());
    }
    list_->cardTableviewReload(*filter_);
    // Asked after the reload, so that the count is that of the new type.
    content()->show("noCards", list_->cellCount() == 0);
}

void CardLayer::OnCardClick(int slot) {
    KASound::PlayOtherBtnSound();
    if (const int card = slotEntry(slot); card > 0) {
        DetailInfo::open(windowHost(), kPopupZ, GrowableKind::Card, card, DetailMode::Main);
        return;
    }
    CardListLayer* chooser = CardListLayer::create();
    if (!chooser) return;
    chooser->setInfor(ChooserMode::Inlay, currentRole().profession, slotKind(slot), slot, kNoGrowable);
    showWindow(chooser)->setZOrder(kPopupZ);
    // Kept until the chooser reports back, and cleared when a chooser opens for another kind of
    // slot.
    assistSlot_ = slotKind(slot) == CardType::Assist ? std::optional(slot) : std::nullopt;
}

void CardLayer::onInfoLayerClose() {
    // Taken and cleared at once, so one choice warns at most once. For assist slot
    // `kFirstPassiveSlot + 2` the partner is slot 2, and the prompt comes only if that slot's
    // entry is `kShutCardSlot`.
    const auto assist = std::exchange(assistSlot_, std::nullopt);
    if (!assist) return;
    const int paired = *assist - CardManager::kFirstPassiveSlot;
    if (slotEntry(paired) != kShutCardSlot) return;
    WeakTipEnum::showPromptWithRetCode(paired == CardManager::kTransformSlot ? kPairedRageShut : kPairedSkillShut);
}

}  // namespace kx
