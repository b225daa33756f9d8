/*
 * Shows either a page for drawing a bounty or the page of the bounty in hand, and rebuilds it
 * whole when a reply to one of its requests arrives. The choice rests on whether TaskManager's
 * list of daily tasks is empty. Most buttons leave the page as it is: they send a request, at
 * times after a question about the price, and the reply leads to the reload that reads the new
 * state. Setting out for the goal instead closes the window and hands over to the pathfinder.
 */
#include "ui/social/tasks/DailyTaskLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "data/EconomyTables.h"
#include "data/SysConfig.h"
#include "engine/base/Log.h"
#include "ui/growth/bag/BoardLayer.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/NoticeBox.h"
#include "ui/kit/WeakTips.h"
#include "ui/social/tasks/QuestText.h"
#include "world/city/PathfindManager.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

/// The "type" of "MissionDailyHandle".
enum class BountyRequest { RollStars = 1, GiveUp = 2, FinishAtOnce = 3, HandIn = 4 };

constexpr int kMostStars = 5;
constexpr int kDrawPurchase = 6;
constexpr int kPurchasedPrompt = 68;

void send(BountyRequest request) {
    KAAction::sendMissionDailyHandle(static_cast<int>(request));
}

/// Offers a recharge to a role that is all but out of diamonds; whether the price is covered is the server's to say.
bool checkDiamonds() {
    constexpr int kFewestDiamonds = 2;
    if (currentRole().diamonds >= kFewestDiamonds) return true;
    BuyTimesTips::offer(tr("prompt.P47"), DialogType::Recharge);
    return false;
}

// The diamonds are checked once the player confirms, so the check reads the count of that moment.
// The price serves only to fill the text; the request carries none.
void askToPay(const char* question, int price, std::string confirmName, BountyRequest request) {
    BuyTimesTips::ask(tr(question, {{"Num", price}}), std::move(confirmName), [request] {
        if (checkDiamonds()) send(request);
    });
}

void offerVip() {
    BuyTimesTips::offer(tr("prompt.P43"), DialogType::UpgradeVip);
}

void buyDraw() {
    if (!checkDiamonds()) return;
    const VipDescribe* vip = VipDescLib::getVipDesc(currentRole().vipLevel);
    // With a limit of 3, purchases at counts 0, 1 and 2 go on to the server, and a count of 3
    // brings the VIP offer instead. A VIP level without a row in the table is treated as having
    // reached its limit.
    if (!vip || currentRole().dailyQuestBuyCount >= vip->buyDaysQuest) return offerVip();
    KAAction::SendBuyCount(kDrawPurchase, 0);
}

void offerDraw() {
    // The price is that of the next purchase: after two purchases, row 3 is read. When the rows
    // run out, the VIP offer comes in place of the question.
    const BuyDescribe* prices = BuyDescLib::getBuyDesc(currentRole().dailyQuestBuyCount + 1);
    if (!prices) return offerVip();
    BuyTimesTips::ask(tr("prompt.P48", {{"Num", prices->daysQuest}}), "Button_comfirm", buyDraw);
}

// Empty for a goal that has no place to lead to; goToBounty then closes the window and starts no
// walk.
std::optional<PathfindType> wayTo(const TaskDescribe& quest) {
    if (quest.cKey == "passPVEPoints") return PathfindType::TaskMission;
    if (quest.cKey == "passJJCPoints") return PathfindType::Arena;
    if (isGrowthGoal(quest)) return PathfindType::TaskWindow;
    return {};
}

ui::TapHandler clicking(std::function<void()> action) {
    return [action = std::move(action)] {
        KASound::PlayOtherBtnSound();
        action();
    };
}

}  // namespace

void DailyTaskLayer::onEnter() {
    UITemplat::onEnter();
    for (const char* change : {"MissionDailyHandle", "MissionDailyReceive", "BuyCount"}) {
        observeOnStage(change, [this] { layerNeedReload(); });
    }
    observeOnStage("AreaBuyTimes", [](const ResponseData& reply) {
        if (reply.ok()) return WeakTipEnum::showPromptWithRetCode(kPurchasedPrompt);
        // The network layer has told of an HTTP status and of most refusals; of those it leaves to the screens, only
        // this one has words of its own.
        if (reply.ret == ResultCode::kNotEnoughDiamonds) WeakTipEnum::showPromptWithRetCode(reply.ret);
    });
    layerNeedReload();
}

void DailyTaskLayer::layerNeedReload() {
    // The child to remove is the content's parent, not the content itself. On the first call there
    // is no page yet.
    if (content()) removeChild(content()->parent());
    const TaskList& bounties = TaskManager::getInstance().dailyTasks;
    if (!loadContent(bounties.empty() ? "DailyTaskCount.json" : "DailyTask.json")) return;
    if (bounties.empty()) return showDrawPage();
    showBountyPage(bounties.front());
}

void DailyTaskLayer::showDrawPage() {
    content()->onTap("btn_addTimes", clicking(offerDraw));
    addButton(content(), "btn_random", "chouqu_bwb001.png", KAButtonType::LargeGold, {480, 165}, clicking([] {
                  logLine("------chouqu-----");
                  KAAction::sendMissionDailyReceive();
              }));

    // Anchored at its left middle, a number grows to the right as it gains digits, and its left
    // end stays put.
    const auto addNumber = [this](const char* name, int value, const char* digits, Vec2 left, float scale) {
        Sprite* number = content()->addChildAt(EffectManager::getImageNumber(value, digits), left);
        number->setName(name);
        number->setAnchor({0, 0.5f});
        number->setScale(scale);
    };
    const RoleProfile& role = currentRole();
    addNumber("drawsLeft", role.dailyQuestCount, "jiaxuenum_%c.png", {524, 88}, 0.75f);
    addNumber("experienceEarned", role.dailyQuestA, "hits1-%c.png", {516, 326}, 1);
    addNumber("goldEarned", role.dailyQuestB, "hits3-%c.png", {516, 266}, 0.8f);
}

void DailyTaskLayer::showBountyPage(const TaskStructure& bounty) {
    ui::Layout& page = *content();
    const int stars = bounty.progress;
    page.setText("lb_taskName", questName(bounty.taskId));
    // A progress above five still asks for no name beyond star_4. The multiplier takes the value
    // without this cap: 2 stars give 1.5 and 5 give 3.
    for (int star = 0; star < std::min(stars, kMostStars); ++star) {
        page.setPicture(fmt::format("star_{}", star), "bigstar-yellow.png");
    }
    page.setText("lb_fNumber", fmt::format("{:.1f}", bountyMultiplier(stars)));
    page.setText("finishPrice", tr("daysQuest.daysQuest_7", {{"num", SysConfig::daysQuestFinish}}));
    page.setText("refreshPrice", tr("daysQuest.daysQuest_7", {{"num", SysConfig::daysQuestUpdate}}));
    page.setText("lb_taskState",
                 tr(bounty.state == TaskState::kFinished ? "daysQuest.daysQuest_9" : "daysQuest.daysQuest_8"));
    page.setNumber("lb_exp", currentRole().dailyQuestA);
    page.setNumber("lb_coin", currentRole().dailyQuestB);
    addBountyButtons(bounty);

    // The page still stands when the quest has no description; only the reward slots and the goal
    // line are then left out.
    if (const TaskDescribe* quest = TaskDescribeLib::getTaskDesc(bounty.taskId)) {
        setReward(*quest, bountyMultiplier(stars));
        page.setText("lb_target", questGoalLine(*quest, bounty.state, DifficultyShown::Always));
    }
}

void DailyTaskLayer::addBountyButtons(const TaskStructure& bounty) {
    const auto add = [this](const char* name, const char* title, KAButtonType skin, Vec2 position,
                            std::function<void()> action) {
        return addButton(content(), name, title, skin, position, clicking(std::move(action)));
    };
    const bool finished = bounty.state == TaskState::kFinished;

    // Still answers a tap at five stars, with a notice instead of a question about payment. The
    // count is copied when the page is built, and the reload after a reply brings a fresh one.
    add("btn_refresh", "shuaxin_swb001.png", KAButtonType::SmallPlain, {782, 416}, [this, stars = bounty.progress] {
        if (stars < kMostStars) {
            askToPay("prompt.P50", SysConfig::daysQuestUpdate, "btn_comfirmRefresh", BountyRequest::RollStars);
        } else {
            showNoticeBox(this, tr("prompt.P49"));
        }
    });
    add("btn_toFinish", "zhijiewancheng_wb001.png", KAButtonType::LargePlain, {180, 105}, [] {
        askToPay("prompt.P52", SysConfig::daysQuestFinish, "btn_taskFinish", BountyRequest::FinishAtOnce);
    })->setEnabled(!finished);
    add("btn_giveup", "fangqi_wb001.png", KAButtonType::LargePlain, {480, 105}, [] {
        BuyTimesTips::ask(tr("prompt.P51", {{"Num", 2}}), "giveup", [] { send(BountyRequest::GiveUp); });
    })->setVisible(!finished);

    constexpr Vec2 kMainButton{780, 105};
    if (finished) {
        add("finish", "wancheng-wb001.png", KAButtonType::LargeGold, kMainButton, [] { send(BountyRequest::HandIn); });
    } else {
        // The bounty is captured by copy because the reference points into TaskManager's list,
        // which can change while the button is on screen.
        add("btn_goto", "qianwang_bwb001.png", KAButtonType::LargeGold, kMainButton,
            [this, bounty] { goToBounty(bounty); });
    }
}

void DailyTaskLayer::setReward(const TaskDescribe& quest, float multiplier) {
    const auto add = [&](const char* placeName, const char* name, const char* code, int amount) {
        ui::Widget* place = content()->find(placeName);
        if (!place) return;
        ItemIcon* slot = place->parent()->addChildAt(ItemIcon::create(), place->position() - Vec2{65, 60});
        slot->setName(name);
        slot->SetInfo(code);
        // Amount and multiplier go in separately: a quest of 100 gold with 3 stars passes 100 and
        // 2.
        slot->SetNameAndNumPos(amount, multiplier);
        // Capturing the bare pointer is enough, as code points to a CurrencyCode literal, which
        // lasts as long as the program.
        slot->SetCallBack(clicking([this, code] { BoardLayer::preview(this, code, 2001); }));
    };
    add("img_expbg", "img_exp", CurrencyCode::kExperience, quest.expirence);
    add("img_coinbg", "img_coin", CurrencyCode::kGold, quest.coin);
}

void DailyTaskLayer::goToBounty(const TaskStructure& bounty) {
    RemoveLayer();
    const TaskDescribe* quest = TaskDescribeLib::getTaskDesc(bounty.taskId);
    if (!quest) return;
    PathfindManager& navigation = PathfindManager::getInstance();
    navigation.switchPathFind(true);
    // A bounty below kAccepted starts no walk, except for devourCards, which has its way at any
    // state.
    const bool hasWay = bounty.state >= TaskState::kAccepted || quest->cKey == "devourCards";
    if (const auto way = wayTo(*quest); way && hasWay) navigation.findPath(*way, quest->id);
}

}  // namespace kx
