// The shop, and the exchange of diamonds for gold.
#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

// Counts of purchases, by shelf name and then by the good's id.
constexpr auto kPurchases = "sb";
constexpr auto kExchangesToday = "ecc";
/// By the shop's type, from 1.
constexpr const char* kShelves[] = {"day", "vip", "level", "pvp"};
constexpr int kArenaShop = 4;
constexpr int kNoLimit = -1;

void buy(Call& call) {
    auto& role = call.role;
    const auto& good = call.tables.row("shop", call.number("id"));
    const int type = good["type"].asInt();
    // Keeps type - 1 inside kShelves; type 1 is the "day" shelf.
    require(type >= 1 && type <= kArenaShop, Code::NotFound);
    // A good not bought before gets a null entry here, which reads as 0.
    auto& bought = role[kPurchases][kShelves[type - 1]][good["id"].asString()];
    require(good["buyTime"].asInt() == kNoLimit || bought.asInt() < good["buyTime"].asInt(), Code::NoTriesLeft);
    increase(bought);
    if (type != kArenaShop) {
        require(role.number(key::kVipLevel) >= good["vipLevel"].asInt(), Code::NeedsVip);
        require(role.level() >= good["roleLevel"].asInt(), Code::NeedsLevel);
    }
    // The price is for the whole lot of "num" items and is not multiplied by it.
    charge(role, type == kArenaShop ? kPrestige : kDiamonds, good["usePrice"].asInt());
    grant(role, good["item"].asString(), good["num"].asInt());
}

void exchange(Call& call) {
    auto& role = call.role;
    require(role.number(kExchangesToday) < role.vip()["buyCoin"].asInt(), Code::NeedsVip);
    // Raised before the offer is looked up, so the first exchange of the day uses row 1. Past the
    // end of the table the last row goes on applying: with 10 rows, the twelfth exchange still
    // costs what the tenth did.
    increase(role[kExchangesToday]);
    const int lastRow = sizeOf(call.tables.rows("exchangeCoins"));
    const auto& offer = call.tables.row("exchangeCoins", std::min(role.number(kExchangesToday), lastRow));
    charge(role, kDiamonds, offer["useMoney"].asInt());
    grant(role, kGold, offer["getCoin"].asInt());
    role.emit({"goldExchanged"});
}

void join(Registry& registry) {
    registry.action("ShopBuy", buy);
    registry.action("ExchangeCoins", exchange);
    registry.onNewDay += [](Role& role) {
        role[kExchangesToday] = 0;
        // The "vip" and "level" shelves are left out, so their limits hold across days.
        for (const char* shelf : {"day", "pvp"}) role[kPurchases][shelf] = object();
    };
}

const Feature kShop{"shop", join};

}  // namespace
}  // namespace server
