/*
 * Decides whether the role can buy stamina and opens the matching dialog. getBuyNumber turns the
 * role's VIP level, purchase count and diamonds into an ordinal or a refusal, and offerStamina
 * picks the text and the offer from that. The request is sent by buyStamina, which is handed to
 * the confirming dialog as its callback.
 */
#include "ui/kit/StaminaPurchase.h"

#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "data/TextManager.h"
#include "ui/kit/BuyTimesTips.h"

namespace kx {
namespace {

void buyStamina() {
    constexpr int kStaminaPurchase = 2;
    KAAction::SendBuyCount(kStaminaPurchase, 0);
}

}  // namespace

int getBuyNumber(const RoleProfile& role) {
    const VipDescribe* vip = VipDescLib::getVipDesc(role.vipLevel);
    // A VIP level without a description counts as having reached the limit.
    if (!vip || role.staminaBuyCount >= vip->buyRest) return kBuyLimitReached;
    // Prices are looked up from 1: after two purchases the third price applies.
    const int ordinal = role.staminaBuyCount + 1;
    const BuyDescribe* price = BuyDescLib::getBuyDesc(ordinal);
    if (!price) return kBuyLimitReached;
    // Diamonds equal to the price are enough.
    return role.diamonds < price->restMoney ? kBuyNeedsDiamonds : ordinal;
}

void addTipAndCheck(OfferKind kind, const std::string& text) {
    switch (kind) {
        case OfferKind::ConfirmStamina: BuyTimesTips::ask(text, "Buy_comfirm", buyStamina); break;
        case OfferKind::UpgradeVip: BuyTimesTips::offer(text, DialogType::UpgradeVip); break;
        case OfferKind::Recharge: BuyTimesTips::offer(text, DialogType::Recharge); break;
    }
}

void offerStamina() {
    const int ordinal = getBuyNumber(currentRole());
    if (ordinal == kBuyLimitReached) {
        addTipAndCheck(OfferKind::UpgradeVip, tr("prompt.P43"));
    } else if (ordinal == kBuyNeedsDiamonds) {
        addTipAndCheck(OfferKind::Recharge, tr("prompt.P1012"));
    } else {
        // getBuyNumber returns an ordinal only after finding its price, so the lookup is not
        // checked again.
        addTipAndCheck(OfferKind::ConfirmStamina,
                       tr("prompt.P42", {{"Num", BuyDescLib::getBuyDesc(ordinal)->restMoney}}));
    }
}

}  // namespace kx
