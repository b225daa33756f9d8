/*
 * Runs the reward window, whose five tabs share one table. The rows are made afresh from the
 * chosen tab, the current role and the online countdown, so a change of data is shown by
 * rebuilding them rather than by editing rows. A claim goes to the server, and its reply updates
 * the role where needed and rebuilds the rows. A timer of one second runs the countdown and
 * rebuilds the online rows when it ends. The tab number is at once the enum value, the index of
 * the pictures and part of the widget names, so these must stay in the same order.
 */
#include "ui/social/rewards/RewardLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/PlayerManager.h"
#include "core/util/TimeManager.h"
#include "data/JsonUtil.h"
#include "data/RewardTables.h"
#include "data/TextManager.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextField.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/hud/Modules.h"
#include "ui/social/rewards/GainTip.h"
#include "ui/social/vip/VipBoardLayer.h"

namespace kx {
namespace {

constexpr int kRewardGuide = 10;
constexpr Size kListSize{640, 408};
// 60 units lower than the normal list, which leaves room for what buildVipTab() adds.
// RefreshRewardEnum() switches between the two sizes.
constexpr Size kVipListSize{640, 348};

/// By tab.
constexpr std::array kTabPictures{"zaixianjiangli_bt001", "denglujiangli_bt001", "jihuoma_bt001",
                                  "jingjichangjiangli_bt001", "viplibao_bt001"};

// A step of -1 gives 0 whatever the stored time is, and a time already past gives 0 as well, so
// the result is never negative.
int secondsToOnlineReward() {
    const RoleProfile& role = currentRole();
    return role.onlineRewardStep == -1 ? 0 : std::max(0, secondsUntil(role.onlineRewardTime));
}

// Uses the same rows as the list, so a tab's tip and its claim buttons follow one rule.
bool hasClaimable(RewardEnum tab) {
    return std::ranges::any_of(makeData(tab, currentRole(), secondsToOnlineReward()),
                               [](const RewardRow& row) { return row.state == rewardType::Claimable; });
}

// Looks for the first rare day from the current login day on, that day included; this relies on
// the days being in rising order. Past the last day the search starts again at the top. With rare
// gifts on days 7 and 14 of a table of 14 days, login day 8 finds 14 and login day 20 finds 7.
// Null means no rare day from the starting point on. The result points into the table itself.
const DayRewardDesc* nextRareGift(int loginDays) {
    const auto& days = DayRewardLib::descs;
    auto from = std::ranges::find_if(days, [loginDays](const DayRewardDesc& day) { return day.needDays >= loginDays; });
    const auto rare = std::find_if(from == days.end() ? days.begin() : from, days.end(),
                                   [](const DayRewardDesc& day) { return day.isRare; });
    return rare == days.end() ? nullptr : &*rare;
}

void applyLoginFlag(const Json::Value& data) {
    const std::vector<int> change = JsonUtil::getIntArray(data, "loginedFlagChange");
    auto& flags = currentRole().loginRewardFlags;
    // The change is a pair of flag index and new value. A shorter array or an index outside the
    // flags changes nothing.
    if (change.size() >= 2 && change[0] >= 0 && change[0] < std::ssize(flags)) flags[change[0]] = change[1];
    PlayerManager::sharedManager().resetMainIconTip();
}

}  // namespace

bool RewardItemLayout::init() {
    setSize(kSize);
    // Made without a name or a handler; SetTarget() supplies both for each row.
    button_ = addButton(this, {}, "lingqu_swb001.png", KAButtonType::SmallGold, {560, 70}, {});
    return addChildAt(UITools::loadLayout("UIRewardRow.json"), {}) != nullptr;
}

// Adds icons without removing earlier ones, so it is meant to be called once on a fresh line, as
// fillCell() does.
void RewardItemLayout::SetInfor(const RewardRow& row, const std::function<void(const std::string&)>& onIcon) {
    constexpr float kIconSpacing = 120;
    setText("caption", row.caption);
    for (float x = 4; const auto& [code, count] : row.goods) {
        // The exchange hands out the current x and moves it on, so the icons stand at 4, 124 and
        // 244.
        ItemIcon* icon = addChildAt(ItemIcon::create(), {std::exchange(x, x + kIconSpacing), 12});
        icon->SetInfo(code, count);
        icon->nameLabel()->setMaxWidth(kIconSpacing - 6);
        icon->SetCallBack([onIcon, icon] { onIcon(icon->code()); });
    }
    SetUsed(row.state != rewardType::NotReached, row.state == rewardType::Claimed);
}

void RewardItemLayout::SetTarget(std::string buttonName, ui::TapHandler onClaim) {
    button_->setName(std::move(buttonName));
    button_->onTap(std::move(onClaim));
}

// Covers the three row states: one not reached has a visible but disabled button, a claimable one
// an enabled button, and a claimed one the "taken" mark in place of the button.
void RewardItemLayout::SetUsed(bool bright, bool claimed) {
    button_->setEnabled(bright);
    button_->setVisible(!claimed);
    show("taken", claimed);
}

bool RewardLayer::init() {
    if (!UITemplat::init() || !loadContent("UIRewardLayer.json")) return false;
    for (size_t tab = 0; tab < kTabPictures.size(); ++tab) {
        content()->onTap(fmt::format("rewardType_{}", tab), [this, tab] {
            KASound::PlayOtherBtnSound();
            SetActiveWardIndex(static_cast<RewardEnum>(tab));
            passGuideStep({kRewardGuide});
        });
    }
    buildCodeTab();
    buildVipTab();

    // The table reads the rows through this, so the vector can be replaced as long as a reload
    // follows.
    const ui::TableSource source{RewardItemLayout::kSize, [this] { return static_cast<int>(rows_.size()); },
                                 [this](ui::TableCell* cell, int index) { fillCell(*cell, rows_[index]); }};
    table_ = content()->addChildAt(ui::TableView::create(kListSize, source), {290, 28});
    table_->setTouchPriority(TouchPriority::kWindowList);

    // Comes after the code box and the table are built, because choosing a tab uses both without a
    // check.
    SetActiveWardIndex(RewardEnum::Online);
    schedule("TimeTick", 1, [this] { TimeTick(); });
    passGuideStep({kRewardGuide});
    return true;
}

void RewardLayer::buildCodeTab() {
    constexpr int kLongestCode = 50;
    ui::Widget* panel = content()->find("Layout_2");
    codeBox_ = ui::EditBox::create({420, 56}, "LoginInput.png", TouchPriority::kEditBox);
    codeBox_->setName("code");
    codeBox_->setMaxLength(kLongestCode);
    codeBox_->onEnd([](auto&&...) { KASound::PlayOtherBtnSound(); });
    // The box is created even if its panel is missing, since RefreshRewardEnum() clears its text
    // on each call.
    if (panel) panel->addChildAt(codeBox_.get(), {610, 290});
    addButton(panel, "Button_17933_0_0", "lingqu_swb001.png", KAButtonType::SmallGold, {610, 210}, [this] {
        KASound::PlayOtherBtnSound();
        KAAction::SendActivationCodeReward(codeBox_->text());
    });
}

void RewardLayer::buildVipTab() {
    ui::Widget* panel = content()->find("Layout_4");
    VipBoardLayer* board = panel ? panel->addChildAt(VipBoardLayer::create(), {264, 46}) : nullptr;
    if (!board) return;
    board->setTempleLeftPos();
    board->setAnchor(kBottomLeft);
    board->setScale(0.915f);
    const auto leave = [this] {
        KASound::PlayOtherBtnSound();
        removeFromParent();
    };
    // The handler holds its own copy of leave, as the local one is gone when the button is tapped.
    addButton(panel, "Button_81104", "chakanviptequan_wb001.png", KAButtonType::Plain, {660, 412}, [leave] {
        leave();
        openWindow(HudWindow::Vip);
    });
    addButton(panel, "Button_80949_0_0", "chongzhi_swb001.png", KAButtonType::Gold, {844, 412}, [leave] {
        leave();
        openModule(Module::Recharge);
    });
}

void RewardLayer::onEnter() {
    UITemplat::onEnter();
    // One callback serves all five claims and tells them apart by the reply's name where it
    // matters.
    for (const char* name :
         {"OnlineReward", "LoginReward", "ActivationCodeReward", "ChartRewardAccept", "VipAcceptReward"}) {
        observeOnStage(name, [this](const ResponseData& reply) { NetWorkCallBack(reply); });
    }
    for (const char* name : {"coinChange", "updateVipWardState"}) observeOnStage(name, [this] { refreshTableView(); });
}

// The tab is stored first because both calls read it. The table gets its size and visibility
// before it is filled and scrolled.
void RewardLayer::SetActiveWardIndex(RewardEnum tab) {
    tab_ = tab;
    RefreshRewardEnum();
    refreshTableView();
}

void RewardLayer::fillCell(Node& cell, const RewardRow& row) {
    RewardItemLayout* line = cell.addChild(RewardItemLayout::create());
    if (!line) return;
    // The claim index is copied into the handler, so a tap does not depend on the row still being
    // there.
    line->SetTarget(tab_ == RewardEnum::VipGifts ? "AwardBtn" : "RewardItemLayoutBtn",
                    [this, index = row.claimIndex] { claim(index); });
    line->SetInfor(row, [this](const std::string& code) { showItemPreview(this, code); });
}

// Login days and VIP gifts send which row is meant; the online and arena requests carry no index.
// The code tab has nothing to do here, because its own button sends the typed text.
void RewardLayer::claim(int index) const {
    KASound::PlayOtherBtnSound();
    switch (tab_) {
        case RewardEnum::Online: return KAAction::SendApplyOnlineReward();
        case RewardEnum::LoginDays: return KAAction::SendApplyLoginReward(index);
        case RewardEnum::ArenaRank: return KAAction::SendArenaReward();
        case RewardEnum::VipGifts: return KAAction::SendVipReward(index);
        case RewardEnum::GiftCode: return;
    }
}

void RewardLayer::NetWorkCallBack(const ResponseData& reply) {
    if (reply.ok()) {
        KASound::PlayGetRewardSound();
        if (reply.name == "LoginReward") {
            passGuideStep({kRewardGuide});
            // Must come before the rows are rebuilt below, or the day just claimed would be drawn
            // from the old flag.
            applyLoginFlag(reply.data);
        }
        raiseGainTip();
        RefreshRewardEnum();
    }
    // Runs after a failure too, so the list matches the role again. The tab refresh above is for
    // success alone, so a refused gift code stays in the box to be corrected.
    refreshTableView();
}

void RewardLayer::TimeTick() {
    // Stores the new countdown and learns whether the old one was still running, so the work below
    // happens once, at the end. Going from 1 to 0 gets through; the next tick, from 0 to 0,
    // returns early.
    const bool wasRunning = std::exchange(countdown_, secondsToOnlineReward()) > 0;
    content()->setText("Label_17908_0_1", TimeManager::formatTime(countdown_, "HH:MM:SS"));
    if (!wasRunning || countdown_ > 0) return;
    if (tab_ == RewardEnum::Online) refreshTableView();
    RefreshTip();
}

void RewardLayer::RefreshRewardEnum() {
    for (size_t tab = 0; tab < kTabPictures.size(); ++tab) {
        const bool chosen = static_cast<RewardEnum>(tab) == tab_;
        content()->show(fmt::format("rewardType_{}Select", tab), chosen);
        content()->show(fmt::format("Layout_{}", tab), chosen);
        content()->setPicture(fmt::format("nameImage_{}", tab),
                              fmt::format("{}{}.png", kTabPictures[tab], chosen ? "_p" : ""));
    }
    // Whatever was typed is lost on every tab change and after every successful claim.
    codeBox_->setText({});
    table_->setVisible(tab_ != RewardEnum::GiftCode);
    table_->setSize(tab_ == RewardEnum::VipGifts ? kVipListSize : kListSize);
    const int rank = currentRole().pvpRewardRank;
    // Rank 0 stands for no rank and shows a text instead of the number.
    content()->setText("Label_17908_0_1_0", rank == 0 ? tr("pvp.pvp_2") : std::to_string(rank));
    if (tab_ == RewardEnum::LoginDays) showRareGift();
}

void RewardLayer::showRareGift() {
    const int loginDays = currentRole().loginDays;
    // A login day count of -1 means there is nothing to look up, and the label is hidden as when
    // no rare gift is found.
    const DayRewardDesc* rare = loginDays == -1 ? nullptr : nextRareGift(loginDays);
    ui::Widget* place = content()->find("rareGift");
    content()->show("Label_17908", rare);
    if (!place) return;
    // Cleared before the return below, so an icon from an earlier call does not stay when there is
    // no rare gift now.
    place->removeAllChildren();
    if (!rare) return;
    // For a gift on day 7, login day 5 shows 2. The lower limit matters when the search has
    // started again at the top and found a day already passed.
    content()->setText("Label_17908", tr("prize.lastDays", {{"days", std::max(0, rare->needDays - loginDays)}}));
    ItemIcon* icon = place->addChild(ItemIcon::create());
    icon->SetInfo(rare->rareItemId, rare->rareItemNum);
    icon->SetCallBack([this, rare] { showItemPreview(this, rare->rareItemId); });
}

void RewardLayer::refreshTableView() {
    // Taken before the rows are made, so the label and the rows use the same value. If the
    // countdown ends here rather than in TimeTick(), the tick finds nothing running, but the rows
    // and tips are already up to date.
    countdown_ = secondsToOnlineReward();
    content()->setText("Label_17908_0_1", TimeManager::formatTime(countdown_, "HH:MM:SS"));
    rows_ = makeData(tab_, currentRole(), countdown_);
    table_->reload();
    // Follows the reload, because the row number belongs to the new rows.
    table_->scrollToCell(openingRow(rows_));
    RefreshTip();
}

// The tips are not numbered like the tabs: the code tab has none, so the arena and VIP tips are 2
// and 3. The arena tip depends on its taken flag alone, the others on a claimable row.
void RewardLayer::RefreshTip() {
    content()->show("Image_tip0", hasClaimable(RewardEnum::Online));
    content()->show("Image_tip1", hasClaimable(RewardEnum::LoginDays));
    content()->show("Image_tip2", currentRole().pvpRewardTaken == 0);
    content()->show("Image_tip3", hasClaimable(RewardEnum::VipGifts));
}

}  // namespace kx
