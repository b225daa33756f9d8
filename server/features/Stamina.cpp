// Stamina: it comes back with time, is given at the rest hours, and can be bought.
#include <algorithm>

#include "server/Calendar.h"
#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

// Also picks the price row in buy.
constexpr auto kPurchasesToday = "rbc";
constexpr auto kGivenToday = "pfr";
constexpr int kStaminaPurchase = 2;

int staminaLimit(const Role& role) {
    return role.vip()["restLimit"].asInt();
}

/// The books hold the moment from which the next point is being earned, and nothing while the bar is full.
void regenerate(Role& role) {
    auto& since = role.books("stamina")["since"];
    const int now = role.world().now();
    if (!since.isNull()) {
        const int period = role.tables().rule("staminaSeconds");
        const int points = std::max(0, now - since.asInt()) / period;
        // Stamina above the limit makes the difference negative, and the clamp turns that into 0,
        // so a surplus is not taken away.
        grant(role, kStamina, std::clamp(staminaLimit(role) - holding(role, kStamina), 0, points));
        // Moves on by whole periods only, which keeps the part already waited. With a period of
        // 300, a start at 1000 and now at 1700, 2 points are due and the start becomes 1600.
        increase(since, points * period);
    }
    if (holding(role, kStamina) >= staminaLimit(role)) {
        // Without this, time spent with a full bar would be paid out after the next spending.
        since = Json::Value();
    } else if (since.isNull()) {
        since = now;
    }
}

void takeFreeRest(Call& call) {
    // The message's "pid" has to hold the role's id here.
    require(call.number("pid") == call.role.id(), Code::NotAllowed);
    const int hour = localTime(call.world.now()).tm_hour;
    require(contains(call.tables.config("restTime"), hour), Code::NotAllowed);
    auto& taken = call.role.books("stamina")["restHours"];
    // One gift for each listed hour; the list is emptied when a new day begins.
    require(!contains(taken, hour), Code::AlreadyTaken);
    taken.append(hour);

    const int gift = call.tables.rule("freeRestStamina");
    grant(call.role, kStamina, gift);
    increase(call.role[kGivenToday], gift);
    call.role.emit({event::kFreeRestTaken});
}

void buy(Call& call) {
    auto& role = call.role;
    require(role.number(kPurchasesToday) < role.vip()["buyRest"].asInt(), Code::NeedsVip);
    // Raised first, so the first purchase of the day is priced by the row whose "time" is 1.
    increase(role[kPurchasesToday]);
    charge(role, kDiamonds, call.tables.row("buy", role[kPurchasesToday], "time")["restMoney"].asInt());
    grant(role, kStamina, call.tables.config("buyRest").asInt());
    role.emit({event::kStaminaBought});
}

void join(Registry& registry) {
    registry.action("PveFreeRestGive", takeFreeRest);
    registry.sharedAction("BuyCount", [](Call& call) { return call.number("type"); });
    registry.branch("BuyCount", kStaminaPurchase, buy);
    registry.onNewRole += [](Role& role) { grant(role, kStamina, staminaLimit(role)); };
    registry.onTimePassed += regenerate;
    registry.onChanged += regenerate;
    registry.onNewDay += [](Role& role) {
        role[kPurchasesToday] = role[kGivenToday] = 0;
        role.books("stamina")["restHours"] = array();
    };
}

const Feature kStaminaFeature{"stamina", join};

}  // namespace
}  // namespace server
