// Buying stamina with diamonds, from a window's money bar or the city HUD, and the offers that a refusal leads to.
#pragma once

#include <string>

namespace kx {

class RoleProfile;

constexpr int kBuyLimitReached = -1;
constexpr int kBuyNeedsDiamonds = -2;

/// The ordinal of the role's next purchase today, or one of the two refusals. The limit is checked first.
int getBuyNumber(const RoleProfile& role);

enum class OfferKind { ConfirmStamina = 1, UpgradeVip = 2, Recharge = 3 };

/// Shows the dialog of that kind.
void addTipAndCheck(OfferKind kind, const std::string& text);

/// What a stamina button does: asks to confirm the price, or says why nothing can be bought.
void offerStamina();

}  // namespace kx
