/*
 * Sells gold for diamonds, one exchange at a time. showOffer reads the role's exchange count and
 * VIP level, fills the labels and keeps price_ and limit_, which exchange checks before it sends a
 * request. Notifications then announce the gold gained and run showOffer again, so that the kept
 * price and limit follow the role.
 */
#include "ui/social/exchange/UIExchangeGold.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/WeakTips.h"

namespace kx {
namespace {

constexpr int kFullPrice = 10;  // In tenths.
constexpr int kGoldGainedPrompt = 46;

/// The day's n-th exchange; the last row repeats past the table's end.
const ExchangeDesc* offerNumber(int ordinal) {
    const int last = ExchangeDescLib::getMaxCount();
    // std::clamp needs an upper bound no lower than 1, so an empty table gives null before it is
    // reached. With 20 rows, the 25th exchange gets row 20.
    return last > 0 ? ExchangeDescLib::getExchangeDesc(std::clamp(ordinal, 1, last)) : nullptr;
}

// Looks up the row by the count itself, not by the count plus one as showOffer does, so the count
// must already include the exchange just made.
void announceExchange(const ResponseData& reply) {
    const ExchangeDesc* made = reply.ok() ? offerNumber(currentRole().goldExchangeCount) : nullptr;
    if (!made) return;
    KASound::playSellSuccess();
    WeakTipEnum::showPromptWithRetCode(kGoldGainedPrompt, {{"Num", made->getCoin}});
}

}  // namespace

bool UIExchangeGold::init() {
    if (!UITemplat::init() || !loadContent("UIExchangeGold.json")) return false;
    if (ui::Widget* place = content()->find("indicate")) place->addChild(UpdateIndicate::create());
    addButton(content(), "btn_exchange", "duihuan_bwb001.png", KAButtonType::LargeGold, {content()->width() / 2, 120},
              [this] { exchange(); });
    showOffer();
    return true;
}

void UIExchangeGold::onEnter() {
    UITemplat::onEnter();
    observeOnStage("exchangeCoin", [](const ResponseData& reply) { announceExchange(reply); });
    for (const char* name : {"exchangeTimes", "updateVip"}) observeOnStage(name, [this] { showOffer(); });
}

void UIExchangeGold::showOffer() {
    const RoleProfile& role = currentRole();
    const VipDescribe* vip = VipDescLib::getVipDesc(role.vipLevel);
    const ExchangeDesc* offer = offerNumber(role.goldExchangeCount + 1);
    limit_ = vip ? vip->buyCoin : kUnknown;
    price_ = offer ? offer->useMoney : kUnknown;

    content()->setNumber("lb_viplevel", role.vipLevel);
    if (vip) {
        // With a limit of 5 and 5 exchanges made, left is 0 and the label turns red. A count above
        // the limit also shows as 0.
        const int left = std::max(0, limit_ - role.goldExchangeCount);
        content()->setText("lb_canExchangeNumber", fmt::format("({}/{})", left, limit_),
                           left > 0 ? Color{255, 255, 0} : Color{255, 0, 0});
    }
    content()->show("lb_discountBg", offer && offer->discount != kFullPrice);
    if (!offer) return;
    content()->setNumber("lb_exchangeNumber", offer->discount);
    content()->setNumber("lb_zhuanshi", offer->useMoney);
    content()->setNumber("lb_jinbi", offer->getCoin);
}

void UIExchangeGold::exchange() {
    KASound::PlayOtherBtnSound();
    const RoleProfile& role = currentRole();
    if (price_ == kUnknown) return;
    // Diamonds come first: a role short of them and also at its limit gets the recharge offer.
    // While the limit is unknown, nothing is sent.
    if (role.diamonds < price_) {
        BuyTimesTips::offer(tr("prompt.P47"), DialogType::Recharge);
    } else if (limit_ != kUnknown && role.goldExchangeCount >= limit_) {
        BuyTimesTips::offer(tr("prompt.P44"), DialogType::UpgradeVip);
    } else if (limit_ != kUnknown) {
        KAAction::sendExchangeCoins();
    }
}

}  // namespace kx
