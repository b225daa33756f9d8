/*
 * Judges a purchase from a good's table entry and the role's counters, changing neither; the first
 * hurdle that fails decides the verdict.
 */
#include "ui/social/shop/ShopRules.h"

#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"

namespace kx {

int getShopby(const ShopDescribe& good, const RoleProfile& role) {
    switch (static_cast<ShopType>(good.type)) {
        case ShopType::Daily: return counterValue(role.shopBoughtDay, good.id);
        case ShopType::Vip: return counterValue(role.shopBoughtVip, good.id);
        case ShopType::Level: return counterValue(role.shopBoughtLevel, good.id);
        case ShopType::Arena: return counterValue(role.shopBoughtPvp, good.id);
    }
    return 0;
}

Purchase getGoodCanBuy(const ShopDescribe& good, const RoleProfile& role) {
    // With buyTime 3, a role that has bought three gets SoldOut.
    if (good.buyTime != kNoPurchaseLimit && getShopby(good, role) >= good.buyTime) return Purchase::SoldOut;
    // Prestige goods are settled here, so their VIP and level fields are not looked at and
    // diamonds play no part.
    if (static_cast<ShopType>(good.type) == ShopType::Arena) {
        return role.prestige < good.usePrice ? Purchase::NeedsPoints : Purchase::Allowed;
    }
    if (role.vipLevel < good.vipLevel) return Purchase::NeedsVip;
    if (role.level() < good.roleLevel) return Purchase::NeedsLevel;
    return role.diamonds < good.usePrice ? Purchase::NeedsDiamonds : Purchase::Allowed;
}

}  // namespace kx
