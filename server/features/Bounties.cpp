// Daily bounties: one at a time is drawn from the quest table, with one to five stars that multiply its pay.
#include "server/Economy.h"
#include "server/Feature.h"
#include "server/features/Missions.h"
#include "server/features/Quests.h"

namespace server {
namespace {

// An object with the quest's id as its key. draw() adds to it only when it is empty, so it holds
// one bounty at most.
constexpr auto kBounties = "dai";
constexpr auto kEarnedToday = "dq";  ///< Experience, then gold.
constexpr auto kDrawsLeft = "dqc";
constexpr auto kDrawsBought = "dqbc";
constexpr auto kState = "s";
constexpr auto kStars = "l";

constexpr int kBountyQuest = 3;
constexpr int kDrawPurchase = 6;
constexpr int kMostStars = 5;

// The values run from 1 without gaps; handle() accepts the range from the first to the last.
enum Request { kRollStars = 1, kGiveUp, kFinishAtOnce, kHandIn };

/// A bounty never leads to a mission that the role has yet to win.
bool suits(const Role& role, const Json::Value& quest) {
    return quest["type"] == kBountyQuest && role.level() >= quest["level"].asInt() &&
           (quest["cKey"] != event::kMissionPassed || hasPassedLevel(role, quest["targetId"].asInt()));
}

void draw(Call& call) {
    auto& role = call.role;
    require(role[kBounties].empty(), Code::NotAllowed);
    require(role.number(kDrawsLeft) > 0, Code::NoTriesLeft);
    auto candidates = array();
    for (const auto& quest : call.tables.rows("quest")) {
        if (suits(role, quest)) candidates.append(quest["id"]);
    }
    // Checked before a draw is taken off, so a role that no quest suits does not spend one.
    require(!candidates.empty(), Code::NeedsLevel);
    increase(role[kDrawsLeft], -1);
    const auto id = call.world.pick(candidates).asString();
    // A fresh bounty has one to four stars. The fifth comes only from a paid roll.
    role[kBounties][id] = object({{kState, 0}, {kStars, call.world.random(1, kMostStars - 1)}});
}

void pay(Role& role, const Json::Value& quest, int stars) {
    // Each star above the first adds half of the base pay: one star gives it once, five give it
    // three times. Multiplying before halving keeps the rounding small, so a base of 101 at two
    // stars pays 303 / 2 = 151.
    const int experience = quest["expirence"].asInt() * (stars + 1) / 2;
    const int gold = quest["coin"].asInt() * (stars + 1) / 2;
    grant(role, {{kExperience, experience}, {kGold, gold}});
    increase(role[kEarnedToday][0], experience);
    increase(role[kEarnedToday][1], gold);
    role.emit({event::kBountyDone});
}

void handle(Call& call) {
    auto& role = call.role;
    const int request = call.numberIn("type", kRollStars, kHandIn);
    require(!role[kBounties].empty(), Code::NotAllowed);
    // The only key is the quest's id, and it is needed again for the pay after the bounty is gone.
    const auto id = role[kBounties].getMemberNames().front();
    auto& bounty = role[kBounties][id];
    // Stars and state are copied here because `bounty` refers into the object that giving up or
    // handing in replaces.
    const int stars = bounty[kStars].asInt();
    const bool finished = bounty[kState] == kTaskFinished;

    if (request == kRollStars) {
        require(stars < kMostStars, Code::NotAllowed);
        charge(role, kDiamonds, call.tables.config("daysQuestUpdate").asInt());
        // From three stars the roll gives four or five.
        bounty[kStars] = call.world.random(stars + 1, kMostStars);  // Paying never makes it worse.
    } else if (request == kFinishAtOnce) {
        require(!finished, Code::NotAllowed);
        charge(role, kDiamonds, call.tables.config("daysQuestFinish").asInt());
        bounty[kState] = kTaskFinished;
    } else {
        // One test for both remaining requests: handing in needs a finished bounty, giving up an
        // unfinished one.
        require(finished == (request == kHandIn), Code::NotAllowed);
        // Emptied before the pay, so advance() finds no bounty when it is told of kBountyDone.
        role[kBounties] = object();
        if (finished) pay(role, call.tables.row("quest", id), stars);
    }
}

void buyDraw(Call& call) {
    auto& role = call.role;
    require(role.number(kDrawsBought) < role.vip()["buyDaysQuest"].asInt(), Code::NeedsVip);
    // Counted first, so that the price comes from the row of this purchase: the first of the day
    // reads "time" 1, the second "time" 2.
    increase(role[kDrawsBought]);
    charge(role, kDiamonds, call.tables.row("buy", role[kDrawsBought], "time")["daysQuest"].asInt());
    increase(role[kDrawsLeft]);
}

void advance(Role& role, const Event& event) {
    for (const auto& id : role[kBounties].getMemberNames()) {
        // A bounty whose quest has left the table stays as it is.
        if (const auto* quest = role.tables().find("quest", id)) {
            auto& state = role[kBounties][id][kState];
            state = stateAfter(state.asInt(), *quest, event);
        }
    }
}

void join(Registry& registry) {
    registry.action("MissionDailyReceive", draw);
    registry.action("MissionDailyHandle", handle);
    registry.branch("BuyCount", kDrawPurchase, buyDraw);
    registry.onEvent += advance;
    // Draws left over are replaced, not added to, so they do not pile up over the days. A bounty
    // in hand is kept.
    registry.onNewDay += [](Role& role) {
        role[kDrawsLeft] = role.tables().rule("bountyDraws");
        role[kDrawsBought] = 0;
        role[kEarnedToday] = array({0, 0});
    };
}

const Feature kBountiesFeature{"bounties", join};

}  // namespace
}  // namespace server
