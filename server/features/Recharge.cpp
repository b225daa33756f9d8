// Orders for diamonds and the monthly card, VIP levels and the first recharge's gift. No money changes hands: an order
// is credited when its client confirms it.
#include <fmt/format.h>

#include "server/Calendar.h"
#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

constexpr auto kFirstProduct = "fre";  // 0 before the first recharge, -1 once its gift is taken.
// One element for each product, at its id minus one; 0 until the product is first bought.
constexpr auto kFirstPurchases = "fcf";
constexpr auto kCardDaysLeft = "ac";
constexpr int kMonthCard = 2;
constexpr int kCardDays = 30;

int today(const Role& role) {
    return dayNumber(role.world().now());
}

void countCardDays(Role& role) {
    // "cardEnds" is a day number, so an end of 20030 on day 20000 leaves 30 days. A card that has
    // run out, or was never bought, would give a negative number and is shown as 0.
    role[kCardDaysLeft] = array({std::max(0, role.books("recharge")["cardEnds"].asInt() - today(role))});
}

void openOrder(Call& call) {
    auto& books = call.role.books("recharge");
    const auto& product = call.tables.row("recharge", call.number("flag"));
    increase(books["orderCount"]);
    const std::string orderId = fmt::format("{}-{}", call.role.id(), books["orderCount"].asInt());
    // The product is stored with the order, so creditOrder does not have to ask the client what
    // was bought.
    books["openOrders"][orderId] = product["id"];
    call.data["chargeId"] = orderId;
}

void creditOrder(Call& call) {
    auto& role = call.role;
    auto& books = role.books("recharge");
    Json::Value productId;
    // Finding the order also removes it, so confirming the same id twice is refused the second
    // time.
    require(books["openOrders"].removeMember(call.text("chargeId"), &productId), Code::UnknownOrder);
    const auto& product = call.tables.row("recharge", productId);
    const int diamonds = product["money"].asInt();

    grant(role, kDiamonds, diamonds);
    if (product["type"].asInt() == kMonthCard) {
        // A running card is extended from its end and a lapsed one from today: on day 20000, an
        // end of 20010 becomes 20040 and an end of 19990 becomes 20030.
        books["cardEnds"] = std::max(books["cardEnds"].asInt(), today(role)) + kCardDays;
        countCardDays(role);
    } else if (std::exchange(role[kFirstPurchases][productId.asInt() - 1], 1).asInt() == 0) {
        // The first purchase of a product pays double. The bonus is left out of VIP experience:
        // 300 diamonds then give 600, but 300 experience.
        grant(role, kDiamonds, diamonds);
    }
    // Only 0 is replaced. A role that took its gift stays at -1, so a later recharge does not
    // bring the gift back.
    if (role.number(kFirstProduct) == 0) role[kFirstProduct] = productId;
    increase(role[key::kVipExperience], diamonds);
    role[key::kVipLevel] =
        std::max(role.number(key::kVipLevel), call.tables.levelAt(role.number(key::kVipExperience), "vipEx"));
}

void takeFirstGift(Call& call) {
    // Below 0 the gift is taken, at 0 nothing has been bought yet; each has its own refusal.
    require(call.role.number(kFirstProduct) >= 0, Code::AlreadyTaken);
    require(call.role.number(kFirstProduct) > 0, Code::NotAllowed);
    call.role[kFirstProduct] = -1;
    // The gift comes from the product of rank 1, whichever product was bought first.
    const auto& product = call.tables.row("recharge", 1, "rank");
    Amounts gift = pairList(product["firstChargeItem"]);
    gift.push_back({kGold, product["firstChargeCoin"].asInt()});
    reward(call.role, gift);
}

void join(Registry& registry) {
    registry.action("GetChargeId", openOrder);
    registry.action("ChargePayBack", creditOrder);
    registry.action("FirstChargeReward", takeFirstGift);
    registry.onNewRole +=
        [](Role& role) { role[kFirstPurchases] = filledArray(sizeOf(role.tables().rows("recharge")), 0); };
    // Worked out from the end date and not counted down, so days on which this did not run are
    // still taken off.
    registry.onNewDay += countCardDays;
}

const Feature kRecharge{"recharge", join};

}  // namespace
}  // namespace server
