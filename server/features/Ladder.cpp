// The ladder: the server picks an opponent near the role's points. Attempts come back with time, and each grade pays
// its reward when it is first won into.
#include <algorithm>

#include "server/Economy.h"
#include "server/Feature.h"
#include "server/Fighter.h"
#include "server/features/Versus.h"

namespace server {
namespace {

constexpr auto kPoints = kLadderPoints;
constexpr auto kRank = "lr";
constexpr auto kWinStreak = "dlw";
constexpr auto kAttemptsLeft = "lac";
constexpr auto kNextAttemptAt = "lnt";
constexpr auto kReports = "lar";
constexpr int kLadderMode = 6;
constexpr int kCandidates = 3;

enum ReportKind { kWon = 1, kLost = 2 };

// With nobody ahead the rank is 1.
int rankOf(const Role& role) {
    return 1 + rolesAheadOnLadder(role);
}

// The last row whose lower bound is reached wins, so the rows must rise in points. With bounds of
// 0, 100 and 300, a role of 150 points is in the second grade. Below all bounds it is still in the
// first.
const Json::Value& gradeOf(const Role& role) {
    const Json::Value* reached = &role.tables().rows("tianti")[0];
    for (const auto& grade : role.tables().rows("tianti")) {
        if (grade["points"][0].asInt() <= role.number(kPoints)) reached = &grade;
    }
    return *reached;
}

void restoreAttempts(Role& role) {
    const int most = role.tables().rule("ladderAttempts");
    const int period = role.tables().rule("ladderAttemptSeconds");
    const int now = role.world().now();
    int left = role.number(kAttemptsLeft);
    // A stored time of 0 means that no attempt is on its way, so the wait starts now.
    int next = role.number(kNextAttemptAt) > 0 ? role.number(kNextAttemptAt) : now + period;
    // Catches up on all periods that went by. With a period of 600, an attempt due at 1000 and the
    // time at 2300, three come back (1000, 1600, 2200) and the next is due at 2800, provided that
    // the limit is not met first.
    for (; left < most && next <= now; next += period) ++left;
    role[kAttemptsLeft] = left;
    role[kNextAttemptAt] = left < most ? next : 0;
}

Json::Value contender(const Role& role, Camp camp) {
    auto fighter = fighterObject(role, camp);
    fighter["s"] = role.number(key::kFightValue);
    fighter[kPoints] = role.number(kPoints);
    fighter[kRank] = rankOf(role);
    return fighter;
}

void match(Call& call) {
    Role& role = call.role;
    require(role.hasModule(kLadderModule), Code::NeedsLevel);
    require(role.number(kAttemptsLeft) > 0, Code::NoTriesLeft);
    // Type 1 is the paid match; type 0 is free. Neither uses up an attempt, which enter() does.
    if (call.numberIn("type", 0, 1) == 1) charge(role, kDiamonds, call.tables.config("tiantiChange").asInt());

    auto& matched = role.books("ladder")["opponent"];
    const auto nearest = ladderNeighbours(role, matched.asInt(), kCandidates);
    require(!nearest.empty(), Code::NotFound);
    // The roll counts from 1 and the list from 0.
    const Role& opponent = call.world.role(nearest[call.world.random(1, std::ssize(nearest)) - 1]);
    matched = opponent.id();
    call.data["array"] = array({contender(role, Camp::Left), contender(opponent, Camp::Right)});
}

void enter(Call& call) {
    Role& role = call.role;
    // Takes the opponent out as it reads it, so each match leads to one fight. Without a match
    // there is 0, which is refused.
    const int opponent = std::exchange(role.books("ladder")["opponent"], {}).asInt();
    require(opponent != 0, Code::NotAllowed);
    require(role.number(kAttemptsLeft) > 0, Code::NoTriesLeft);
    increase(role[kAttemptsLeft], -1);
    // Comes after the attempt is spent: a role that had them all has no time running, and this
    // starts it.
    restoreAttempts(role);
    beginVersus(role, kLadderFight, call.world.role(opponent));
}

void payNewGrade(Role& role) {
    auto& paid = role.books("ladder")["paidGrade"];
    const auto& grade = gradeOf(role);
    // Holds the highest grade paid so far, so falling back and climbing again pays nothing. A role
    // that jumps over a grade is paid for the one it reaches.
    if (grade["id"].asInt() <= paid.asInt()) return;
    paid = grade["id"];
    grant(role, pairList(grade["rewards"]));
}

void account(Call& call) {
    Role& role = call.role;
    const Role& opponent = versusOpponent(call);
    const bool won = call.numberIn("flag", 0, 1) == 1;
    // Taken before the points change, so the stake is that of the grade in which the fight was
    // fought.
    const auto& grade = gradeOf(role);
    const int stake = grade["k"].asInt();
    // With a stake of 20, 2 for each win in the streak and a streak of 3, a win brings 26. A loss
    // costs half the stake, 10, but a role with 6 points loses just those 6, so points do not fall
    // below 0.
    const int change =
        won ? stake + grade["rollAdd"].asInt() * role.number(kWinStreak) : -std::min(stake / 2, role.number(kPoints));
    increase(role[kPoints], change);
    // Raised after the change is worked out, so the first win of a streak earns no bonus.
    role[kWinStreak] = won ? role.number(kWinStreak) + 1 : 0;
    // Must follow the change in points, from which the rank is worked out.
    role[kRank] = rankOf(role);
    addToHistory(role[kReports], array({won ? kWon : kLost, opponent.name(), std::abs(change)}));
    if (won) payNewGrade(role);
    call.data["ladder"] = change;
    endVersus(call);
}

void join(Registry& registry) {
    registry.action("GetLadderRank", [](Call& call) { call.role[kRank] = rankOf(call.role); });
    registry.action("MatchingLadder", match);
    registry.branch("PveEnter", kLadderMode, enter);
    registry.branch("ArenaAccount", kLadderFight, account);
    // A new role starts with all its attempts, and so with no time running.
    registry.onNewRole += [](Role& role) { role[kAttemptsLeft] = role.tables().rule("ladderAttempts"); };
    registry.onNewDay += [](Role& role) { role[kWinStreak] = 0; };
    registry.onTimePassed += restoreAttempts;
    registry.onFixture += [](Role& role, Fixture fixture) {
        // Points by level, multiplied before dividing: at level 30 a scripted player has 720, and
        // the veteran below 450.
        if (fixture == Fixture::Scripted) role[kPoints] = role.level() * role.level() * 4 / 5;
        if (fixture == Fixture::Veteran) role[kPoints] = role.level() * role.level() / 2;
    };
}

const Feature kLadder{"ladder", join};

}  // namespace
}  // namespace server
