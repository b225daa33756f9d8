// Whether a role may buy a good of the shop.
#pragma once

namespace kx {

class RoleProfile;
struct ShopDescribe;

enum class ShopType { Daily = 1, Vip, Level, Arena };

enum class Purchase { Allowed = 1, NeedsVip = -2, NeedsLevel = -3, NeedsDiamonds = -4, SoldOut = -5, NeedsPoints = -6 };

constexpr int kNoPurchaseLimit = -1;

/// How many of the good the role has bought.
int getShopby(const ShopDescribe& good, const RoleProfile& role);

/// The limit is checked first: a sold-out good never offers a VIP upgrade.
Purchase getGoodCanBuy(const ShopDescribe& good, const RoleProfile& role);

}  // namespace kx
