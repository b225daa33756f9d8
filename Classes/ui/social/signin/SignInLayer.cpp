/*
 * Runs the sign-in screen: a calendar of the month, a guess at a lucky digit, and rewards for the
 * total of signed days. init loads the layout, builds the lasting parts and then fills in what
 * changes; onEnter registers handlers for the server's replies. Signing, guessing and claiming
 * only send a KAAction request, and the refresh methods read currentRole again when a reply
 * arrives. refreshReward and refreshRedPoint find the reward places by the names that buildRewards
 * gives them, so it has to run before they do.
 */
#include "ui/social/signin/SignInLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/BackpackManager.h"
#include "core/util/TimeManager.h"
#include "data/EconomyTables.h"
#include "data/JsonUtil.h"
#include "data/SysConfig.h"
#include "engine/base/WallClock.h"
#include "ui/growth/bag/BoardLayer.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/WeakTips.h"
#include "ui/social/rewards/GainTip.h"
#include "world/city/BaseCity.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

enum DayFlag { kUnsigned = 0, kSigned = 1 };
enum SignKind { kToday = 1, kMakeUp = 2 };
enum Prompt { kForecastMade = 96, kSignedPlain = 97, kSignedVip = 98, kMadeUp = 99 };

constexpr int kContentPriority = -188;
constexpr int kWeek = 7;
constexpr int kDigits = 10;
constexpr int kNoForecast = -1;

// Gives 0 for an index outside the list, which callers read as unsigned or not taken.
int entryAt(const std::vector<int>& flags, int index) {
    return index >= 0 && index < std::ssize(flags) ? flags[index] : 0;
}

int signedDayCount() {
    return static_cast<int>(std::ranges::count(currentRole().signedDays, kSigned));
}

int rewardCount() {
    // The two lists are read in pairs, so the shorter one sets the count.
    return static_cast<int>(std::min(SysConfig::totalSignDays.size(), SysConfig::totalSignRewards.size()));
}

bool isRewardTaken(int index) {
    return entryAt(currentRole().signTotalRewards, index) != 0;
}

bool guessedRight() {
    return currentRole().signLuckyNumber == currentRole().signFty;
}

int signInDiamonds(int vipLevel) {
    const VipDescribe* vip = VipDescLib::getVipDesc(vipLevel);
    return vip ? vip->signIn : 0;
}

Vec2 slotPlace(int slot) {
    // Seven boxes to a row, centred on x = 0: slot 8 is column 1 of row 1, at (-160, 70).
    return {slot % kWeek * 80 - 240, 110 - slot / kWeek * 40};
}

void showDigit(Node* place, int digit, std::string_view frames) {
    if (!place) return;
    place->removeAllChildren();
    place->addChild(EffectManager::getImageNumber(digit, frames));
}

}  // namespace

int weekdayOfFirst(const std::tm& today) {
    // Steps back from today's weekday by the days since the 1st, less whole weeks. On Wednesday
    // the 17th, 16 % 7 is 2 and (3 - 2 + 7) % 7 is 1, a Monday. Adding kWeek keeps the sum from
    // going negative, as on Sunday the 6th, where 0 - 5 is -5.
    return (today.tm_wday - (today.tm_mday - 1) % kWeek + kWeek) % kWeek;
}

bool SignInLayer::init() {
    constexpr int kWindowZ = 13;
    constexpr Vec2 kSignButton{850, 200};
    setZOrder(kWindowZ);
    addChild(NoTouchLayer::create(), -3);
    addChild(MaskLayer::create(), -2);
    root_ = UITools::addLayout(this, "SignInLayer.json", kContentPriority);
    if (!root_) return false;
    if (BaseCity* city = currentCity()) city->setTargetNpc(nullptr, false);

    root_->onTap("Button_close", [this] {
        KASound::PlayCancleBtnSound();
        removeFromParent();
    });
    // Both sign buttons stand at the same place; refreshSignIn shows one of them at a time.
    addButton(root_, "Button_qiandao", "qiandao_wb001.png", KAButtonType::SmallGold, kSignButton,
              [] { KAAction::sendSign(kToday); });
    addButton(root_, "Button_buqian", "buqian_wb001.png", KAButtonType::SmallGold, kSignButton, [this] { makeUp(); });
    root_->setText("daily", tr("signIn.signIn_1", {{"num", signInDiamonds(0)}}));
    buildForecast();
    buildRewards();
    refreshSignIn();
    refreshReward();
    refreshRedPoint();
    return true;
}

void SignInLayer::onEnter() {
    Layer::onEnter();
    const auto onSuccess = [this](const char* name, std::function<void(const ResponseData&)> handler) {
        // The handler is captured by value because the observer outlives this call. Marks and dots
        // are refreshed after a failed reply too.
        observeOnStage(name, [this, handler](const ResponseData& reply) {
            if (reply.ok()) handler(reply);
            refreshReward();
            refreshRedPoint();
        });
    };
    onSuccess("SignIn", [this](const ResponseData& reply) { onSigned(reply); });
    onSuccess("ForecastCount", [this](const ResponseData&) {
        WeakTipEnum::showPromptWithRetCode(kForecastMade);
        lockForecast();
    });
    for (const char* name : {"TotalSign", "ForecastReward"})
        onSuccess(name, [](const ResponseData&) { raiseGainTip(); });
}

void SignInLayer::buildForecast() {
    const RoleProfile& role = currentRole();
    showDigit(root_->find("lucky"), role.signLuckyNumber, "hits3-%c.png");
    const bool guessed = role.signFty != kNoForecast;
    root_->setText("Label_me", guessed ? std::to_string(role.signFty) : std::string());
    // Without a guess the caption says so, rather than introduce nothing.
    root_->setText("guessCaption", tr(guessed ? "signIn.yourGuess" : "signIn.noGuess"));
    // Stepping left adds 9 instead of taking 1 away, so the remainder in chooseDigit cannot be
    // negative: from 0 it gives 9.
    root_->onTap("Button_left", [this] { chooseDigit(chosenDigit_ + kDigits - 1); });
    root_->onTap("Button_right", [this] { chooseDigit(chosenDigit_ + 1); });
    addButton(root_, "Button_tijiao", "tijiao_wb001.png", KAButtonType::SmallPlain, {180, 195},
              [this] { KAAction::sendTomorrowNum(chosenDigit_); });
    // signFtw is -1 while no guess is recorded, and the picker then starts at 0. A recorded guess
    // is shown and locked.
    chooseDigit(std::max(role.signFtw, 0));
    if (role.signFtw != kNoForecast) lockForecast();

    addRewardIcon("luckyReward", SysConfig::luckyNumReward, [this] {
        // Decided at the tap: a preview unless the guess was right, a claim while signFf is 0, and
        // nothing after that.
        if (!guessedRight()) {
            BoardLayer::preview(this, SysConfig::luckyNumReward);
        } else if (currentRole().signFf == 0) {
            KAAction::sendForecastReward();
        }
    });
}

void SignInLayer::buildRewards() {
    constexpr float kSpacing = 114;
    ui::Widget* model = root_->find("total");
    for (int index = 0; model && index < rewardCount(); ++index) {
        ui::Widget* place =
            root_->addChildAt(model->clone(), model->position() + Vec2{kSpacing * static_cast<float>(index), 0});
        // The name must be set before addRewardIcon, which finds the place by it.
        place->setName(fmt::format("total:{}", index));
        place->setVisible(true);
        place->setText("days", tr("signIn.signIn_4", {{"num", SysConfig::totalSignDays[index]}}));
        addRewardIcon(place->name(), SysConfig::totalSignRewards[index], [this, index] {
            // With a mark of 10 days, 9 signed days open the preview and 10 send the claim; a
            // taken reward ignores the tap.
            if (isRewardTaken(index)) return;
            if (signedDayCount() >= SysConfig::totalSignDays[index]) return KAAction::sendTotalSign(index);
            BoardLayer::preview(this, SysConfig::totalSignRewards[index]);
        });
    }
}

void SignInLayer::addRewardIcon(std::string_view placeName, const std::string& code, std::function<void()> onTap) {
    ui::Widget* place = root_->find(placeName);
    if (!place) return;
    ItemIcon* icon = place->addChild(ItemIcon::create(), -1);
    icon->setAnchor(kCentre);
    icon->SetInfo(code);
    icon->SetVisibleInfo(false);
    icon->SetCallBack(std::move(onTap));
}

void SignInLayer::refreshSignIn() {
    const std::tm today = WallClock::local(serverTime());
    const std::vector<int>& days = currentRole().signedDays;
    root_->setText("month", tr("signIn.signIn_3", {{"num1", today.tm_year + 1900}, {"num2", today.tm_mon + 1}}));
    root_->setText("count", tr("signIn.signIn_2", {{"num", signedDayCount()}}));

    // Flags count from 0, days from 1. A flag that is neither 0 nor 1 shows the sign button
    // disabled. The make-up button appears once today is signed and works while some day in the
    // list is unsigned.
    const int todaysFlag = entryAt(days, today.tm_mday - 1);
    root_->show("Button_qiandao", todaysFlag != kSigned);
    root_->enable("Button_qiandao", todaysFlag == kUnsigned);
    root_->show("Button_buqian", todaysFlag == kSigned);
    root_->enable("Button_buqian", std::ranges::count(days, kUnsigned) > 0);

    ui::Widget* calendar = root_->find("days");
    if (!calendar) return;
    calendar->removeAllChildren();
    const int first = weekdayOfFirst(today);
    // Rounds up to whole weeks: 5 blanks and 31 days give (5 + 31 + 6) / 7 * 7 = 42 slots. Slots
    // outside the month keep an empty box.
    const int slots = (first + static_cast<int>(days.size()) + kWeek - 1) / kWeek * kWeek;
    for (int slot = 0; slot < slots; ++slot) {
        const int day = slot - first + 1;
        const bool isToday = day == today.tm_mday;
        auto* box = calendar->addChildAt(ui::ImageView::create(isToday ? "qiandao_dt008.png" : "qiandao_dt007.png"),
                                         slotPlace(slot));
        if (day < 1 || day > std::ssize(days)) continue;
        box->setName(fmt::format("day:{}", day));
        box->addChildAt(ui::Label::create(std::to_string(day), 20), {14, 0});
        // Today gets no missed mark while it can still be signed; a day with any other flag shows
        // just its number.
        if (days[day - 1] == kSigned || (days[day - 1] == kUnsigned && !isToday)) {
            box->addChildAt(ui::ImageView::create(days[day - 1] == kSigned ? "qiandao_tb002.png" : "qiandao_tb001.png"),
                            {-20, 0});
        }
    }
}

void SignInLayer::refreshReward() {
    for (int index = 0; index < rewardCount(); ++index) {
        if (ui::Widget* place = root_->find(fmt::format("total:{}", index))) place->show("taken", isRewardTaken(index));
    }
}

void SignInLayer::refreshRedPoint() {
    for (int index = 0; index < rewardCount(); ++index) {
        if (ui::Widget* place = root_->find(fmt::format("total:{}", index))) {
            // The same test as the icon's tap, so the dot shows when a tap would send a claim.
            place->show("dot", !isRewardTaken(index) && signedDayCount() >= SysConfig::totalSignDays[index]);
        }
    }
    root_->show("luckyDot", guessedRight() && currentRole().signFf == 0);
}

void SignInLayer::chooseDigit(int digit) {
    chosenDigit_ = digit % kDigits;
    showDigit(root_->find("guess"), chosenDigit_, "%cdamage-num.png");
}

void SignInLayer::lockForecast() {
    for (const char* button : {"Button_left", "Button_right", "Button_tijiao"}) root_->enable(button, false);
}

void SignInLayer::makeUp() {
    // With a count above 0 the request goes out at once. Otherwise the player is asked to pay, and
    // the diamonds are checked on confirming, against the balance at that moment.
    if (BackpackManager::getInstance().getResignCnt() > 0) return KAAction::sendSign(kMakeUp);
    BuyTimesTips::ask(tr("signIn.signIn_5", {{"num", SysConfig::resignMoney}}), "BuyCountBtn", [this] {
        if (currentRole().diamonds >= SysConfig::resignMoney) return KAAction::sendSign(kMakeUp);
        // This screen is no window, so it has to be named as the one that gives way to the recharge window.
        BuyTimesTips::offer(tr("prompt.P47"), DialogType::Recharge, ConfirmValue::OpenRecharge, this);
    });
}

void SignInLayer::onSigned(const ResponseData& reply) {
    const int vipLevel = currentRole().vipLevel;
    const bool madeUp = JsonUtil::getIntValue(reply.data, "flag") == kMakeUp;
    // VIP comes first: a VIP role that makes up a day sees kSignedVip, not kMadeUp.
    WeakTipEnum::showPromptWithRetCode(vipLevel > 0 ? kSignedVip
                                       : madeUp     ? kMadeUp
                                                    : kSignedPlain,
                                       {{"Num", signInDiamonds(vipLevel)}});
    // The wrapper in onEnter refreshes the rewards and dots afterwards, so this redraws only the
    // calendar and the sign buttons.
    refreshSignIn();
}

}  // namespace kx
