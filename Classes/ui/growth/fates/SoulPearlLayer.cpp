/*
 * Shows the fate worn in one socket beside the fate bag, and lets the player inlay a fate or feed
 * the worn one. A request starts from the board that inspect opens or from consumePage, and its
 * reply reaches onSocketChanged, which updates the profile and starts the animation. The widgets
 * are redrawn only when the last effect ends, so the old picture stays until then. Meanwhile busy_
 * makes the tap handlers ignore input, and animationPoint_ remembers where the sparks should
 * start.
 */
#include "ui/growth/fates/SoulPearlLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "ui/growth/fates/FateViews.h"
#include "ui/growth/fates/LifeSqBackPack.h"
#include "ui/growth/fates/LifeSqBoard.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/WeakTips.h"
#include "ui/kit/hud/Modules.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr int kAllLockedPrompt = 1087;
constexpr int kEffectZ = 25;
constexpr Vec2 kWornFatePlace{120, 434};
constexpr Vec2 kBagMiddle{735, 276};
constexpr auto kConsumePage = "Button_77862_0";

}  // namespace

SoulPearlLayer* SoulPearlLayer::open(int socket) {
    constexpr int kWindowZ = 2001;
    SoulPearlLayer* window = showWindow(create(socket));
    if (window) window->setZOrder(kWindowZ);
    return window;
}

bool SoulPearlLayer::init() {
    if (!UITemplat::init() || !loadContent("UISoulLayer.json")) return false;
    ui::Widget* gauge = content()->find("Panel_10137");
    ui::Widget* bagBox = content()->find("ImageView_77860_0");
    if (!gauge || !bagBox) return false;
    experienceBar_ = gauge->addChildAt(BloodBar::create(), {60, 44});
    experienceBar_->LoadTextureBar("beibao-dt002.png", "beibao-dt004.png");
    dots_ = bagBox->addChildAt(PagePoint::create(), {0, -163}, 12);

    addButton(content(), kConsumePage, "xiaohaobenye_bwb001.png", KAButtonType::Gold, {815, 75},
              [this] { consumePage(); });
    // The button stays in view while the FindFate module is closed to the role, but cannot be
    // used.
    addButton(content(), "Button_lh", "lianhun_swb001.png", KAButtonType::SmallPlain, {630, 75}, [this] {
        goHunting();
    })->setEnabled(currentRole().GetModularOpenInfor(Module::FindFate) != 0);
    content()->play("blink");
    return true;
}

void SoulPearlLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage("FillInJewel", [this](const ResponseData& reply) { onSocketChanged(reply, "UI_12", false); });
    observeOnStage("UpgradeJewel",
                   [this](const ResponseData& reply) { onSocketChanged(reply, "UI_4", pageConsumeUsed_); });
    observeOnStage("jewelBagChange", [this](const ResponseData& reply) {
        applyLockChange(currentRole().fateBag, reply.data);
        redraw();
    });
    // The first redraw creates bag_, which update uses without a check, so updates are scheduled
    // after it.
    redraw();
    scheduleUpdate();
}

void SoulPearlLayer::update(float) {
    // Swiping turns pages inside the bag view, so the dots are compared with it on each update and
    // changed only when they differ.
    if (dots_->current() != bag_->currentPage()) dots_->SetCurValue(bag_->currentPage());
}

void SoulPearlLayer::redraw() {
    RefreshBack();
    RefreshInfor();
    refreshMoney();
}

void SoulPearlLayer::RefreshBack() {
    constexpr int kBagTag = 119;
    // The old view is about to be removed, so its page is read first and restored by startDraw.
    // The very first drawing has no view yet and starts at page 0.
    const int page = bag_ ? bag_->currentPage() : 0;
    content()->removeChildByTag(kBagTag);
    bag_ = content()->addChild(LifeSqBackPackPageView::create(), 20, kBagTag);
    bag_->setPosition({550, 145});
    // Counts up to the size of the bag and not to the number of fates, so that free places get a
    // cell too.
    for (int index = 0; index < currentRole().fateBagSize; ++index) {
        LifeSqBackPackItem* cell = LifeSqBackPackItem::create();
        // The raw pointer holds because the handler belongs to the cell's own frame and goes with
        // it.
        cell->SetCallBack([this, cell] { inspect(*cell); });
        bag_->AddCell(cell);
    }
    bag_->startDraw(page);
    // Pages are added while the cells are, so the count is right only after the loop.
    dots_->SetMaxValue(bag_->pageCount());
    dots_->SetCurValue(bag_->currentPage());
}

void SoulPearlLayer::RefreshInfor() {
    ui::Layout& view = *content();
    const FateCells& sockets = currentRole().fateCells;
    const FateDesc* fate = fateDescAt(sockets, socket_);
    // Both groups are switched before the early return, so that an empty socket shows its hints
    // and none of the last fate's parts.
    for (const char* part : {"wornFate", "Button_10115_0_0", kConsumePage}) view.show(part, fate != nullptr);
    for (const char* hint : {"SL_NoWearIn", "Label_77924_0"}) view.show(hint, !fate);
    view.show("Label_77873_0_0_0_0", fate && fate->coverSet != 0);
    view.show("Label_77924", fate && fate->coverSet == 0);
    showFateFace({view.find("ImageView_77867"), view.find("ImageView_77867_0"), view.find("Label_77873_0")}, fate);
    if (!fate) return;

    // As on the board, the level field is really experience. The index is known to be good here,
    // because a fate was found at it.
    const int experience = sockets[socket_].level;
    const int level = fate->GetLevel(experience);
    view.setText("Label_77873_0_0", tr("equipitemsDesc.pin", {{"pin", fate->color}}), UITools::GetColor(fate->color));
    view.setNumber("Label_77873_0_1_0_0", level);
    view.setNumber("Label_77873_0_1_1", fate->getProp(level).getFightValue());
    showFateStat(view, "Label_77873_0_1", "Label_77873_0_1_2", *fate, level);
    showExperience(*fate, experience);
    RefreshCoverSet(*fate);
}

void SoulPearlLayer::showExperience(const FateDesc& fate, int experience) {
    const int level = fate.GetLevel(experience);
    // If the level runs from 100 to 250 points and the fate has 160, then 60 of 150 are gained:
    // the bar stands at 40 percent and the label reads 60/150.
    const int gained = experience - fate.GetMinExp(level);
    const int needed = fate.GetMaxExp(level) - fate.GetMinExp(level);
    // At the top level there is no span left. Returning early then also keeps the percentage below
    // from dividing by zero.
    const bool canGrow = needed > 0;
    experienceBar_->setVisible(canGrow);
    for (const char* part : {"ImageView_77870", "Label_77868"}) content()->show(part, canGrow);
    content()->show("topLevel", !canGrow);
    if (!canGrow) return;
    experienceBar_->SetMaxValue(static_cast<float>(needed));
    experienceBar_->SetValue(static_cast<float>(gained));
    content()->setPercent("LoadingBar_77871", 100.0f * static_cast<float>(gained) / static_cast<float>(needed));
    content()->setText("Label_77872", fmt::format("{}/{}", gained, needed));
}

void SoulPearlLayer::RefreshCoverSet(const FateDesc& fate) {
    const CoverSetDesc* set = fate.coverSet != 0 ? CoverSetLib::getCoverSetDesc(fate.coverSet) : nullptr;
    if (!set) return;
    content()->setText("Label_77873", tr(fmt::format("setItem.T{}.name", set->id)));
    // Uses the sockets as they are worn, with no preview. This layout numbers its member labels
    // from 1, the board's from 0.
    showCoverSet(*content(), {"NewCoverATT_", "NewCoverSetName_", 1}, *set, currentRole().fateCells);
}

// Each tap handler asks this first. While an animation runs the tap is dropped without a sound.
bool SoulPearlLayer::acceptTap() const {
    if (!busy_) KASound::PlayOtherBtnSound();
    return !busy_;
}

void SoulPearlLayer::inspect(LifeSqBackPackItem& cell) {
    constexpr int kBoardPriority = -210;
    constexpr int kBoardZ = 2000;
    if (!acceptTap()) return;
    // Kept for later: if the board inlays or feeds this fate, the sparks leave from this cell once
    // the reply is in.
    animationPoint_ = content()->toLocal(cell.worldCentre());
    if (!fateAt(currentRole().fateBag, cell.index())) return;
    bag_->SetSelect(cell.index());
    LifeSqBoard* board = addChild(LifeSqBoard::create(), kBoardZ);
    if (!board) return;
    board->setTouchPriority(kBoardPriority);
    // Consuming needs a fate in the socket to feed, so the option depends on one being worn.
    board->SetInfor(LifeSqSrc::FateBag, cell.index(),
                    {.socket = socket_, .allowConsume = fateAt(currentRole().fateCells, socket_) != nullptr});
}

void SoulPearlLayer::consumePage() {
    if (!acceptTap()) return;
    // A whole page has no single cell to start from, so the sparks leave from one fixed point.
    animationPoint_ = kBagMiddle;
    pageConsumeUsed_ = true;
    if (!confirmAppetite(socket_)) return;
    const int page = bag_->currentPage();
    const PageFodder fodder = fodderOnPage(currentRole().fateBag, page);
    // The request counts pages from 1 while the bag view counts from 0, so the first page is sent
    // as 1. When the page has nothing to feed, neither request nor prompt follows.
    if (fodder == PageFodder::Some) KAAction::SendUpgradeJewel(socket_, FateScope::All, page + 1);
    if (fodder == PageFodder::AllLocked) WeakTipEnum::showPromptWithRetCode(kAllLockedPrompt);
}

void SoulPearlLayer::goHunting() {
    if (!acceptTap()) return;
    openModule(Module::FindFate);
    removeFromParent();
}

void SoulPearlLayer::onSocketChanged(const ResponseData& reply, std::string_view sound, bool wholePage) {
    // Runs for refusals too; everything after the check needs a successful reply.
    refreshMoney();
    if (!reply.ok()) return;
    KASound::playEffectSound(sound);
    // The profile has to change before the notification, so that listeners reading it find the new
    // fate.
    applyJewelChange(reply.data);
    postNotification("UpDateFillInSoul");
    busy_ = true;
    if (wholePage) {
        ConsumePageAni();
    } else {
        PearFillinOrConsumeAni();
    }
}

void SoulPearlLayer::ConsumePageAni() {
    EffectAnim* effect = EffectManager::getInstance().getAnimEffect("kaibaoxiangef2", 1, 4);
    // The sparks wait for this effect to end, and only the second animation redraws and clears
    // busy_.
    effect->setCallBack([this] { PearFillinOrConsumeAni(); });
    content()->addChildAt(effect, animationPoint_, kEffectZ);
}

void SoulPearlLayer::PearFillinOrConsumeAni() {
    content()->show("Panel_Touch_BK");
    flySparks(*content(), animationPoint_, kWornFatePlace, kEffectZ);
    EffectAnim* effect = EffectManager::getInstance().getAnimEffect("kaibaoxiangef", 1);
    // Ends what onSocketChanged began: the new state appears, the touch panel goes and taps count
    // again. If this did not run, busy_ would stay set and the handlers would keep ignoring taps.
    effect->setCallBack([this] {
        redraw();
        content()->hide("Panel_Touch_BK");
        busy_ = false;
    });
    content()->addChildAt(effect, kWornFatePlace, kEffectZ);
}

}  // namespace kx
