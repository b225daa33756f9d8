// Activities: two meals a day, a gift for reaching a level, and the race to another.
#include "server/Calendar.h"
#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

constexpr auto kActivities = "act";
constexpr auto kRaceWon = "at6";
// These match the ids of the rows in the "activity" table.
enum Id { kMeals = 1, kLevelGift = 3, kRace = 6 };
constexpr int kGiftLevel = 20;
constexpr int kRacePlaces = 10;
constexpr int kScriptedPlaces = 3;  // The rest are left for real players.

Json::Value& stateOf(Role& role, int id) {
    return role[kActivities][std::to_string(id)];
}

/// A number of its own for each meal; 0 between meals.
int currentMeal(const Role& role) {
    const int now = role.world().now();
    const int hour = localTime(now).tm_hour;
    // Meals last from 12:00 to 13:59 and from 19:00 to 20:59, local time. Day 100 gives 200 for
    // the first and 201 for the second.
    return hour == 12 || hour == 13 ? dayNumber(now) * 2 : hour == 19 || hour == 20 ? dayNumber(now) * 2 + 1 : 0;
}

void layTable(Role& role) {
    // Once a meal is eaten the numbers match and the step stays 1; when they differ, it opens
    // again. Between meals claim() refuses all the same.
    if (role.books("activities")["lastMeal"].asInt() != currentMeal(role)) stateOf(role, kMeals)["step"] = 0;
}

void enterRace(Role& role) {
    if (role.level() < role.tables().rule("raceLevel") || role.books("activities")["raced"].asBool()) return;
    // Noted even when no place is left, so that later calls stop at the first line.
    role.books("activities")["raced"] = true;
    auto& arrivals = role.world().shared("levelRace")["arrivals"];
    // Both limits count all arrivals. After three, a scripted role is turned away while a real
    // player may still enter.
    if (sizeOf(arrivals) >= (role.isScripted() ? kScriptedPlaces : kRacePlaces)) return;
    arrivals.append(object({{"n", role.name()}, {"r", role.id()}, {"t", role.world().now()}}));
    role[kRaceWon] = true;
}

void claim(Call& call) {
    auto& role = call.role;
    const auto& activity = call.tables.row("activity", call.number("id"));
    const int id = activity["id"].asInt();
    // Marked as taken before the other conditions are checked; a refusal further down discards the
    // mark with the rest of the transaction.
    require(std::exchange(stateOf(role, id)["step"], 1).asInt() == 0, Code::AlreadyTaken);
    if (id == kMeals) {
        require(currentMeal(role) != 0, Code::NotAllowed);
        // Without this, layTable() would open the same meal again.
        role.books("activities")["lastMeal"] = currentMeal(role);
    }
    if (id == kLevelGift) require(role.level() >= kGiftLevel, Code::NeedsLevel);
    if (id == kRace) require(std::exchange(role[kRaceWon], false).asBool(), Code::NotAllowed);
    reward(role, pairList(activity["rewards"]));
}

void join(Registry& registry) {
    registry.action("GetActivityReward", claim);
    registry.action("ActivityClicked", [](Call& call) {
        stateOf(call.role, call.tables.row("activity", call.number("id"))["id"].asInt())["flag"] = 1;
    });
    registry.action("GetActivityLevelList",
                    [](Call& call) { call.data["array"] = call.world.shared("levelRace").get("arrivals", array()); });
    registry.onNewRole += [](Role& role) {
        // One without rewards only points elsewhere, and must never look claimable.
        for (const auto& row : role.tables().rows("activity")) {
            stateOf(role, row["id"].asInt()) = object({{"flag", 0}, {"step", row["rewards"].empty() ? 1 : 0}});
        }
    };
    registry.onTimePassed += layTable;
    // Runs whenever a role is settled, so a level gained in whatever way is noticed.
    registry.onChanged += enterRace;
}

const Feature kActivitiesFeature{"activities", join};

}  // namespace
}  // namespace server
