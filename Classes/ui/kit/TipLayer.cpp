/*
 * Shows one panel of a shared layout as a notice, chosen by SetInfo, which also wires up its
 * buttons. Received items, a decompose question and the free rests are filled in there and then.
 * The equipment and stone tips work from a queue: the caller adds codes, calls SetInfo, then shows
 * an index, since present draws nothing while panel_ is null. The notifications observed in
 * onEnter present the following index, and an index past the end removes the layer. So does the
 * timer that runs while an entry is on show.
 */
#include "ui/kit/TipLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/player/BackpackManager.h"
#include "core/player/RoleProfile.h"
#include "data/ItemTables.h"
#include "data/SysConfig.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/growth/bag/BoardLayer.h"
#include "ui/growth/fates/LifeSqBoard.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/Stars.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"
#include "ui/kit/hud/Modules.h"

namespace kx {
namespace {

constexpr int kTipZ = 2002;
constexpr const char* kAutoClose = "autoClose";
// Sent along with the stone request and observed in onEnter, so the request and its answer meet
// only through this one string.
constexpr const char* kStoneReply = "magicStoneTipcmd";

constexpr std::pair<std::string_view, RewardKind> kCurrencyKinds[]{
    {"expirenceChange", RewardKind::Experience},
    {"BattleScoreChange", RewardKind::Exploit},
    {"coinChange", RewardKind::Gold},
    {"moneyChange", RewardKind::Diamonds},
    {"pvpPointsChange", RewardKind::ArenaPoints},
    {"pveRestChange", RewardKind::Stamina},
    {"vipChange", RewardKind::Vip},
};

}  // namespace

// The cell's column comes from the number of children already on the page, so cells must be added
// in order. One item alone stands at x 223, two at 130 and 316, more at 40, 223 and 406. With four
// items the fourth is alone on its page but still at 40, because `total` covers all pages.
void ItemShowPage::AddBackPackerItem(ui::Widget* cell, int total) {
    constexpr int kCellWidth = 183;
    constexpr int kMargin = 40;
    if (cell->parent() == this) return;
    const int index = static_cast<int>(children().size());
    const int x = total == 1   ? kCellWidth + kMargin
                  : total == 2 ? (index == 0 ? 130 : 2 * kCellWidth - 50)
                               : kMargin + index % kColumns * kCellWidth;
    addChildAt(cell, {x, 0});
}

RewardKind TipLayer::GetType(std::string_view code) {
    for (const auto& [name, kind] : kCurrencyKinds) {
        if (name == code) return kind;
    }
    // The prefixes are case-sensitive, and an empty or unknown code falls through to Item.
    if (code.starts_with('F')) return RewardKind::Fate;
    if (code.starts_with('C')) return RewardKind::Card;
    return code.starts_with('S') ? RewardKind::Fashion : RewardKind::Item;
}

bool TipLayer::init() {
    setName("tip");
    setZOrder(kTipZ);
    setTouchPriority(TouchPriority::kTip);
    setTouchEnabled(true);
    root_ = UITools::addLayout(this, "UITipLayer.json", TouchPriority::kTipButtons, 10);
    return root_ != nullptr;
}

void TipLayer::onEnter() {
    Layer::onEnter();
    observeOnStage("WearonEquip", [this] { ShowEquipInfo(equips_.index + 1); });
    observeOnStage(kStoneReply, [this] { ShowMagicStoneInfo(stones_.index + 1); });
}

// Claims a touch just for the free-rest tip and just outside its panel, where it closes the tip;
// other touches are passed on.
bool TipLayer::onTouchBegan(const Touch& touch) {
    if (type_ != TipType::FreeRest || !panel_ || panel_->containsWorldPoint(touch.location)) return false;
    TapGuard::raise();
    RemoveSelf();
    return true;
}

// Nothing here hides the panel or removes the mask of an earlier call, so each tip needs a layer
// of its own.
void TipLayer::SetInfo(TipType type, int equipNumber) {
    type_ = type;
    switch (type) {
        case TipType::ReceivedItems:
            if (TipBKInit("TipGetItem")) showReceivedItems();
            break;
        case TipType::Decompose:
            if (TipBKInit("EquipDefiningTip")) showDecompose(equipNumber);
            break;
        case TipType::FreeRest:
            if (TipBKInit("TipFreeRest")) showFreeRest();
            break;
        case TipType::NewEquip:
            if (TipBKInit("TipNewEquip")) slideIn();
            onButton("TipNewEquipSureBtn", [this] { acceptCurrent(equips_); });
            break;
        case TipType::NewMagicStone:
            if (TipBKInit("TipNewMagicStone")) slideIn();
            onButton("TipNewMagicStoneSureBtn", [this] {
                if (const auto* code = acceptCurrent(stones_)) KAAction::SendMagicStoneUserItem(*code, 0, kStoneReply);
            });
            break;
    }
    if (panel_ && (type == TipType::ReceivedItems || type == TipType::Decompose)) {
        // Just behind the tip's own buttons, so that no window beneath can be reached.
        addChild(MaskLayer::create())->setMaskTouchPriority(TouchPriority::kTipButtons + 1);
    }
}

// A missing panel leaves panel_ null, which makes SetInfo skip the filling and present stop early.
bool TipLayer::TipBKInit(std::string_view panelName) {
    panel_ = root_->find(panelName);
    if (panel_) panel_->setVisible(true);
    return panel_ != nullptr;
}

void TipLayer::onButton(std::string_view name, std::function<void()> action) {
    root_->onTap(name, [action = std::move(action)] {
        KASound::PlayOtherBtnSound();
        action();
    });
}

void TipLayer::RemoveSelf() {
    if (type_ == TipType::FreeRest) currentRole().newItems.clear();
    removeFromParent();
}

void TipLayer::showReceivedItems() {
    auto* pages = root_->find<ui::PageView>("TipPages");
    ui::Widget* title = root_->find("ImageView_86494");
    if (!pages || !title) return;
    addChild(MaskLayer::create());
    onButton("TipCloseBtn", [this] { RemoveSelf(); });

    if (fillPages(*pages)) {
        pages->setSize({pages->width(), 160});
        title->setPicture("ninyijihuoshizhuan_wb001.png");
        title->setPosition({480, 443});
        addButton(panel_, "UserFasionBtn", "shiyongwaiguan_wb001.png", KAButtonType::LargeGold, {0, -90}, [this] {
            RemoveSelf();
            // Windows built on UITemplat remove themselves on this notification, so it has to go
            // out before the fashion module opens.
            postNotification("CloseAllLayer");
            openModule(Module::Fashions);
        })->setZOrder(2000);
    }
    for (const auto& [name, step] : {std::pair{"TipFrontBtn", -1}, {"TipBackBtn", 1}}) {
        root_->show(name, pages->pageCount() > 1);
        onButton(name, [pages, step = step] { pages->turnTo(pages->currentPage() + step); });
    }
    celebrate(*title);
    currentRole().showGainTip = false;
}

/// True when a fashion is among the items.
bool TipLayer::fillPages(ui::PageView& pages) {
    const auto& items = currentRole().newItems;
    bool hasFashion = false;
    ItemShowPage* page = nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        // Index 0 opens the first page, so `page` is set before its first use; seven items open
        // pages at 0, 3 and 6.
        if (i % ItemShowPage::kColumns == 0) page = pages.addChild(ItemShowPage::create());
        const RewardKind kind = GetType(items[i].code);
        RewardItem* cell = RewardItem::create();
        cell->SetInfor(kind, items[i].count, items[i].code);
        cell->SetCallBack([this, cell] { inspect(cell->code()); });
        cell->setItemTouchAble(false);
        page->AddBackPackerItem(cell, static_cast<int>(items.size()));
        hasFashion |= kind == RewardKind::Fashion;
    }
    return hasFashion;
}

void TipLayer::celebrate(ui::Widget& title) {
    using namespace act;
    ui::ImageView* rays = panel_->addChild(ui::ImageView::create("pics/big_pic/pinjieef1.png"), -1);
    rays->setScale(1.6f);
    rays->run(forever(rotateBy(3, 360)));

    // Runs after celebrate has returned, so the title must outlive the action. The five bursts
    // stand at -0.5, -0.25, 0, 0.25 and 0.5 of the title's width, measured from a world position
    // that is read once the panel has grown to full size.
    const auto throwSparks = [this, &title] {
        for (int step = -2; step <= 2; ++step) {
            const Vec2 point = title.worldPosition() + Vec2{title.width() * 0.25f * static_cast<float>(step), 0};
            addChildAt(oneOffParticles("pics/particle/staref02.plist"), point, 100);
        }
    };
    panel_->setScale(0);
    panel_->run(sequence({scaleTo(0.15f, 1), call(throwSparks)}));
    title.setScale(5);
    title.run(sequence({show(), scaleTo(0.15f, 1), repeat(sequence({scaleTo(0.05f, 1.1f), scaleTo(0.05f, 1)}), 2)}));
    schedule("stars", 0.6f, [this] { addEff_Star(*this); });
}

void TipLayer::inspect(const std::string& code) {
    constexpr int kBoardZ = 11;
    if (GetType(code) == RewardKind::Fate) return LifeSqBoard::preview(this, code);
    const ItemDesc* item = ItemLib::getItemDesc(code);
    // Equipment and codes without a description open nothing. The board's priority of -2002 has it
    // asked before the tip at -2001 and its buttons at -2000.
    if (item && item->type != "equip")
        BoardLayer::preview(this, code, kBoardZ)->setTouchPriority(TouchPriority::kTip - 1);
}

void TipLayer::showDecompose(int equipNumber) {
    onButton("TipEquipCancleBtn", [this] { RemoveSelf(); });
    onButton("TipEquipSureBtn", [this, equipNumber] {
        KAAction::SendDecomposeEquip(equipNumber);
        RemoveSelf();
    });
}

void TipLayer::showFreeRest() {
    root_->setPosition(UITools::CalculateUIPoint(UIalignment::Left, root_->size()));
    root_->setNumber("TipFreeRestValue", currentRole().freeRestState);
    TextValues hours;
    for (const int hour : SysConfig::restTime) hours.emplace_back(fmt::format("time{}", hours.size() + 1), hour);
    RichLabel* text = RichLabel::getRichLabel(tr("prompt.P56", hours), 0xFFFFFF, 20);
    constexpr Vec2 kTextPlace{25, -50};
    text->setAnchor({0, 0.5f});
    panel_->addChildAt(text, kTextPlace);
    // Grows the panel to fit the text but never shrinks it: a text 300 wide and 40 high needs at
    // least 350 by 130.
    panel_->setSize({std::max(panel_->width(), text->width() + 2 * kTextPlace.x),
                     std::max(panel_->height(), text->height() * 1.5f + 70)});
}

// Starts the panel at the layout's right edge and moves it left by its own width: with the layout
// at 0 and 960 wide, a panel of 300 goes from 960 to 660.
void TipLayer::slideIn() {
    panel_->setX(root_->x() + root_->width());
    panel_->run(act::moveBy(0.3f, {-panel_->width(), 0}));
}

void TipLayer::present(Queue& queue, int index) {
    constexpr float kSecondsShown = 7;
    // Stored before it is checked, so after the last entry acceptCurrent refuses the index too.
    // With two codes, 0 and 1 are shown and 2 closes the tip.
    queue.index = index;
    if (index < 0 || index >= std::ssize(queue.codes)) return RemoveSelf();
    if (!panel_) return;
    const std::string& code = queue.codes[index];
    if (const auto look = goodsLook(code))
        root_->setText(queue.nameLabel, look->name, UITools::GetColor(look->quality));
    panel_->removeChild(cell_);
    cell_ = panel_->addChildAt(BackPackerItem::create(), {40, -20});
    cell_->SetLock(false);
    cell_->SetIndex(code, 1);
    scheduleOnce(kAutoClose, kSecondsShown, [this] { RemoveSelf(); });
}

// The pointer leads into the queue's vector, so use it before another code is added. On null the
// auto-close timer is left running.
const std::string* TipLayer::acceptCurrent(const Queue& queue) {
    if (queue.index < 0 || queue.index >= std::ssize(queue.codes)) return nullptr;
    const std::string& code = queue.codes[queue.index];
    if (!BackpackManager::getInstance().getItem(code)) return nullptr;
    unschedule(kAutoClose);
    return &code;
}

}  // namespace kx
