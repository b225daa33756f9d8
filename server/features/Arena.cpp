// The arena: one order of roles, in which beating somebody ahead takes their place. Each day pays by the rank held.
#include <algorithm>

#include "server/Economy.h"
#include "server/Feature.h"
#include "server/Fighter.h"
#include "server/features/Versus.h"

namespace server {
namespace {

constexpr auto kChallengesLeft = "cc";
constexpr auto kPurchasesToday = "cbc";
constexpr auto kWinStreak = "dw";
constexpr auto kRewardedRank = "lc";
constexpr auto kRewardTaken = "ir";
constexpr int kArenaModule = 8;
constexpr int kChallengePurchase = 1;
constexpr int kOpponentsShown = 5;

// The first element of a history entry; what follows it differs from kind to kind.
enum RecordKind { kWon = 1, kOvertaken = 2, kLost = 3, kDefended = 4 };

/// Role ids, the best first.
Json::Value& order(World& world) {
    return world.shared("arena");
}

/// From 1; 0 for a role that has never been to the arena.
int rankOf(const Role& role) {
    return indexOf(order(role.world()), role.id()) + 1;
}

Json::Value& history(Role& role) {
    return role.books("arena")["history"];
}

// The rank must be between 1 and the length of the order. The role standing there is loaded.
Json::Value entryAt(World& world, int rank) {
    auto entry = boardEntry(world.role(order(world)[rank - 1].asInt()));
    entry["c"] = rank;
    return entry;
}

/// Those just ahead, made up from behind near the top; the best last.
std::vector<int> ranksNear(const Role& role) {
    const int own = rankOf(role);
    // From rank 20 the list is 19 down to 15. From rank 2 it is 6, 5, 4, 3 and 1, skipping the
    // role itself. The role must have a rank already.
    const int best = std::max(1, own - kOpponentsShown);
    std::vector<int> ranks;
    for (int rank = std::min(best + kOpponentsShown, sizeOf(order(role.world()))); rank >= best; --rank) {
        if (rank != own) ranks.push_back(rank);
    }
    return ranks;
}

void nearCharts(Call& call) {
    require(call.role.hasModule(kArenaModule), Code::NeedsLevel);
    // A first visit puts the role last, before its rank is read below.
    if (rankOf(call.role) == 0) order(call.world).append(call.role.id());
    call.data = object({{"sword", call.role.number(key::kFightValue)},
                        {"chart", rankOf(call.role)},
                        {"record", history(call.role).isArray() ? history(call.role) : array()},
                        {"array", array()}});
    for (const int rank : ranksNear(call.role)) call.data["array"].append(entryAt(call.world, rank));
}

void chartList(Call& call) {
    auto entries = array();
    for (int rank = 1; rank <= sizeOf(order(call.world)); ++rank) entries.append(entryAt(call.world, rank));
    answerWithPage(call, entries, 1);
}

void enter(Call& call) {
    Role& role = call.role;
    const Role& opponent = call.world.role(call.number("rid"));
    // Checked against the order as it stands now, which may have changed since the client was
    // shown its list. The role itself and those without a rank are not in that list, so neither
    // can be chosen.
    require(rankOf(role) > 0 && std::ranges::count(ranksNear(role), rankOf(opponent)) > 0, Code::NotAllowed);
    require(role.number(kChallengesLeft) > 0, Code::NoTriesLeft);
    // Spent on entering, so a fight that is never reported still costs a challenge.
    increase(role[kChallengesLeft], -1);
    beginVersus(role, kArenaFight, opponent);
    call.data["array"] = array({fighterObject(role, Camp::Left), fighterObject(opponent, Camp::Right)});
}

void bookWin(Role& role, Role& opponent, int gold, int prestige) {
    // Both ranks are read before the swap. When rank 8 beats rank 5 the two trade places and those
    // between stay put; the loser's entry then records 8, its new rank. Beating somebody who is by
    // now behind moves nobody.
    if (const int own = rankOf(role), other = rankOf(opponent); other < own) {
        order(role.world())[own - 1].swap(order(role.world())[other - 1]);
        addToHistory(history(opponent), array({kOvertaken, role.name(), own}));
    }
    // Raised before the bonus is worked out, so the first win pays one step. With a cap of 10, a
    // streak of 12 would pay ten.
    increase(role[kWinStreak]);
    const int steps = std::min(role.number(kWinStreak), role.tables().rule("arenaLongestPaidStreak"));
    const int bonusGold = steps * role.tables().rule("arenaStreakGold");
    const int bonusPrestige = steps * role.tables().rule("arenaStreakPrestige");
    grant(role, {{kGold, bonusGold}, {kPrestige, bonusPrestige}});
    // Written after the swap, so rankOf() gives the rank just won.
    addToHistory(history(role), array({kWon, opponent.name(), rankOf(role), gold, prestige, role[kWinStreak], bonusGold,
                                       bonusPrestige}));
}

void account(Call& call) {
    Role& role = call.role;
    Role& opponent = versusOpponent(call);
    const bool won = call.numberIn("flag", 0, 1) == 1;
    const auto& pay = call.tables.config(won ? "pvpWin" : "pvpLose");
    const int gold = pay[0].asInt();
    const int prestige = pay[1].asInt();
    grant(role, {{kGold, gold}, {kPrestige, prestige}});
    if (won) {
        bookWin(role, opponent, gold, prestige);
    } else {
        // A defeat ends the streak but leaves the order as it was.
        role[kWinStreak] = 0;
        addToHistory(history(role), array({kLost, opponent.name(), gold, prestige}));
        addToHistory(history(opponent), array({kDefended, role.name()}));
    }
    role.emit({event::kArenaFought});
    endVersus(call);
}

void buyChallenge(Call& call) {
    Role& role = call.role;
    require(role.number(kPurchasesToday) < role.vip()["buyPvp"].asInt(), Code::NeedsVip);
    // Counted before the price is looked up, because the row is chosen by the number of this
    // purchase: the day's first uses the row for time 1.
    increase(role[kPurchasesToday]);
    charge(role, kDiamonds, call.tables.row("buy", role[kPurchasesToday], "time")["pvpMoney"].asInt());
    increase(role[kChallengesLeft]);
}

void takeReward(Call& call) {
    Role& role = call.role;
    require(role.number(kRewardTaken) == 0, Code::AlreadyTaken);
    role[kRewardTaken] = 1;
    const Json::Value* band = nullptr;
    for (const auto& row : call.tables.rows("pvp")) {
        // The last row that fits wins, so the table must be sorted by ascending id. With rows 1, 2
        // and 5, rank 4 is paid by row 2.
        if (row["id"].asInt() <= role.number(kRewardedRank)) band = &row;
    }
    require(band != nullptr, Code::NotAllowed);
    reward(role, {{kGold, (*band)["coin"].asInt()}, {kPrestige, (*band)["pvpPoints"].asInt()}});
}

void join(Registry& registry) {
    registry.action("GetNearCharts", nearCharts);
    registry.action("GetChartList", chartList);
    registry.action("ArenaEnter", enter);
    registry.action("ChartReward", takeReward);
    registry.branch("ArenaAccount", kArenaFight, account);
    registry.branch("BuyCount", kChallengePurchase, buyChallenge);
    registry.onNewWorld += [](World& world) {
        // The scripted players fill a new world's order by ascending id, so newcomers start behind
        // them.
        for (const Role* role : world.scriptedRoles()) order(world).append(role->id());
    };
    registry.onNewDay += [](Role& role) {
        role[kChallengesLeft] = role.tables().rule("arenaChallenges");
        role[kPurchasesToday] = 0;
        // The rank is fixed when the role is first loaded that day, and later fights do not change
        // what takeReward() pays. A role without a rank has its reward marked as taken, so a
        // newcomer has none to collect until another day begins.
        role[kRewardedRank] = rankOf(role);
        role[kRewardTaken] = rankOf(role) == 0 ? 1 : 0;
    };
}

const Feature kArena{"arena", join};

}  // namespace
}  // namespace server
