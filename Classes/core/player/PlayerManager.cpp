/*
 * Turns the login replies into the account and the role, hands the role's data on to the bag, the
 * cards and the tasks, and works out the red dots. An account reply creates `playerProfile`; a
 * role reply goes to `readRole`, which replaces `roleProfile` before anything that reads the
 * current role. The two reset methods store their result in the role and then post it, so they
 * need a role to be there.
 */
#include "core/player/PlayerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "core/net/ResponseData.h"
#include "core/player/ActivityRules.h"
#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "core/player/RoleFields.h"
#include "core/player/TaskManager.h"
#include "core/util/OverallTimer.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeManager.h"
#include "data/JsonUtil.h"
#include "data/RewardTables.h"
#include "data/SysConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/WallClock.h"

namespace kx {
namespace {

using namespace JsonUtil;

// The rest clocks count up from here: three rest hours take 100, 101 and 102.
constexpr int kFirstRestClockId = 100;

/// The activities whose red dot has a rule of its own.
namespace Activity {
constexpr int kMealTimes = 1;
constexpr int kLevelGift = 3;
constexpr int kTiered = 99;
constexpr int kAnnouncedByServer = 6;
// These are never due, whatever their step.
constexpr int kInformative[] = {5, 7};
}  // namespace Activity

// Compared with the hour alone, so the meals run from 12:00 to 13:59 and from 19:00 to 20:59.
constexpr int kMealHours[] = {12, 13, 19, 20};
constexpr int kLevelGiftLevel = 20;

template <class List>
bool contains(const List& list, int value) {
    return std::ranges::find(list, value) != std::end(list);
}

bool hasRewardWaiting(const RoleProfile& role) {
    // A step of -1 takes the online reward out of the question, whatever its time says.
    if (role.onlineRewardStep != -1 && secondsUntil(role.onlineRewardTime) <= 0) return true;
    int day = 0;
    for (const int flag : role.loginRewardFlags) {
        // Days count from 1, so the third flag belongs to day 3. A flag of 1 counts only if the
        // reward table has a row for that day.
        ++day;
        if (flag == 1 && DayRewardLib::getDayRewardDescWithNeedDay(day)) return true;
    }
    if (role.pvpRewardTaken == 0) return true;
    // Only levels the role has reached count. At level 3 the flags 1, 0, 1, 0 give true because of
    // the second one; the fourth is not looked at. The clamp keeps the span inside the list when
    // the level is negative or beyond its end.
    const auto levelsReached = std::clamp<ptrdiff_t>(role.vipLevel, 0, std::ssize(role.vipRewardsTaken));
    return contains(std::span(role.vipRewardsTaken.begin(), static_cast<size_t>(levelsReached)), 0);
}

bool hasDrawWaiting(const RoleProfile& role) {
    return role.moneyTenCount <= 1 || secondsUntil(role.moneyDrawFreeTime) <= 0 ||
           secondsUntil(role.coinDrawFreeTime) <= 0;
}

/// The row pairs a value of the role's `activityCld` with the number of steps that may be claimed at it.
bool hasTierWaiting(const ActivityDesc& activity, int step, const RoleProfile& role) {
    // The two lists are read in pairs, so the shorter one sets the bound, with four pairs at most.
    const size_t tiers = std::min({activity.vipList0.size(), activity.vipList1.size(), size_t{4}});
    for (size_t tier = 0; tier < tiers; ++tier) {
        // With the pairs 3:1 and 5:2 and an `activityCld` of 5, step 1 is due and step 2 is not.
        if (role.activityCld == activity.vipList0[tier] && step < activity.vipList1[tier]) return true;
    }
    return false;
}

void postOwnName(const char* name) {
    postNotification(name, Payload::ofText(name));
}

void startRestClocks() {
    OverallTimer& timer = OverallTimer::sharedTimer();
    int id = kFirstRestClockId;
    // The hour is padded to two digits: 9 becomes "09:00:00".
    for (const int hour : SysConfig::restTime) timer.addTimerEvent({id++, fmt::format("{:02}:00:00", hour)});
}

}  // namespace

bool isActivityDue(const ActivityDesc& activity, int step, const RoleProfile& role) {
    // A step above 0 settles most activities, but the tiered one compares the step with its row,
    // and the one announced by the server ignores it.
    const bool unclaimed = step == 0;
    switch (activity.id) {
        case Activity::kMealTimes: return unclaimed && contains(kMealHours, WallClock::local(serverTime()).tm_hour);
        case Activity::kLevelGift: return unclaimed && role.level() >= kLevelGiftLevel;
        case Activity::kTiered: return hasTierWaiting(activity, step, role);
        case Activity::kAnnouncedByServer: return role.activity6Open;
        default: return unclaimed && !contains(Activity::kInformative, activity.id);
    }
}

PlayerManager& PlayerManager::sharedManager() {
    return singleton<PlayerManager>();
}

void PlayerManager::initialize() {
    logLine("PlayerManager being init");
    // Drops the observers of an earlier call, so that a reply is not handled twice.
    observers_.clear();
    for (const char* name : {"LoginUser", "RegisternUser", "LoginChoose", "RegistPlayer"}) {
        observers_.add(name, [this](const ResponseData& reply) { postHandler(reply); });
    }
    logLine("PlayerManager being end");
}

void PlayerManager::postHandler(const ResponseData& reply) {
    // A failed reply leaves the present account and role untouched.
    if (!reply.ok()) return;
    if (reply.name == "LoginUser" || reply.name == "RegisternUser") {
        // The new profile starts with an empty `serverId`, so the server has to be stored after
        // this reply, not before.
        playerProfile = PlayerProfile::create();
        playerProfile->pid = getStringValue(reply.data, "pid");
        // A registration always has a password. For a login the answer comes from the last
        // `loginSent`, which must therefore run before the reply arrives.
        playerProfile->hasPassword = reply.name == "RegisternUser" || !loginByPlatform_;
    } else if (reply.name == "LoginChoose" || reply.name == "RegistPlayer") {
        readRole(member(reply.data, "player"));
    }
}

void PlayerManager::readRole(const Json::Value& player) {
    // Whatever still refers to the old role in this frame stays valid.
    if (roleProfile) roleProfile->keepForFrame();
    // From here on `currentRole` has to mean the new role, because the steps below read it.
    roleProfile = RoleProfile::create();
    roleProfile->noticePending = true;
    RoleFields::readAll(*roleProfile, player);
    proccessMail(player, *roleProfile);
    // Set before the tips are reset, because the meal hours are checked against the server's time.
    if (has(player, "st")) TimeManager::getInstance().setServerTime(getIntValue(player, "st"));

    // The hints of the bag depend on the role, and those of the cards on the bag.
    BackpackManager::getInstance().initItemsWithJson(member(player, "ma"));
    BackpackManager::getInstance().initEquipWithJson(member(player, "eqs"));
    CardManager::getInstance().initWithJson(member(player, "ss"));
    for (const char* key : {"pri", "fe", "dai", "ga", "vit", "act", "dyn"}) {
        TaskManager::getInstance().proccessSync(player, key);
    }

    startRestClocks();
    // The tips come last, since they read the role's fields and the time set above.
    resetMainIconTip();
    resetActivityTip();
}

// The mails come in two parts: "ml" lists ids and states, and "mli" holds details under the id as
// a name. The list has to be read first. Details for an unlisted id are dropped, and a mail
// without details keeps just its id and state.
void PlayerManager::proccessMail(const Json::Value& player, RoleProfile& role) {
    for (const Json::Value& entry : elements(player, "ml")) {
        Mail& mail = role.mails.emplace_back();
        getValue(mail.id, entry, "id");
        getValue(mail.state, entry, "stat");
    }
    const Json::Value& details = member(player, "mli");
    for (const std::string& name : memberNames(details)) {
        const int id = StringUtil::strToInt(name);
        for (Mail& mail : role.mails) {
            if (mail.id == id) RoleFields::readMailDetails(mail, member(details, name));
        }
    }
}

// Online rewards and free draws fall due as time passes, so the result holds for the moment of the
// call and needs another call later.
void PlayerManager::resetMainIconTip() {
    RoleProfile& role = currentRole();
    role.rewardTip = hasRewardWaiting(role);
    postOwnName(role.rewardTip ? "lingjiang_true" : "lingjiang_false");
    role.drawTip = hasDrawWaiting(role);
    postOwnName(role.drawTip ? "chouka_true" : "chouka_false");
}

void PlayerManager::resetActivityTip() {
    // Has to come first: the loop below goes through the rows and steps that it refreshes.
    makeData();
    RoleProfile& role = currentRole();
    role.activityTip = std::ranges::any_of(activityDescs, [&](const ActivityDesc* activity) {
        return isActivityDue(*activity, activityStates[activity->id].step, role);
    });
    postNotification("activity", Payload::ofText(role.activityTip ? "huodong_true" : "huodong_false"));
}

void PlayerManager::makeData() {
    // This is a copy, so a later change to the role's activities shows only after the next call.
    activityStates = currentRole().activities;
    activityDescs.clear();
    for (const auto& [id, state] : activityStates) {
        // An activity without a row keeps its state but gets no place in the list, and so cannot
        // light the dot.
        if (const ActivityDesc* activity = ActivityLib::getActivityDesc(id)) activityDescs.push_back(activity);
    }
    // The map yields ascending ids and the sort is stable, so activities 3 and 8 of equal rank
    // stay in that order.
    std::ranges::stable_sort(activityDescs, compareRank);
}

bool PlayerManager::compareRank(const ActivityDesc* first, const ActivityDesc* second) {
    return first->rank < second->rank;
}

}  // namespace kx
