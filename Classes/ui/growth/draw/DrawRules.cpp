/*
 * Works out from the role's counters and free times whether a draw is free, what it costs and
 * whether to send it. Screens read drawPrice and isDrawFree for display, while requestDraw settles
 * the free single draws and the gold check and hands the rest to requestDrawAgain. Nothing here
 * changes the role, so prices and free times move only once its record does.
 */
#include "ui/growth/draw/DrawRules.h"

#include "core/net/KAAction.h"
#include "core/util/TimeManager.h"
#include "data/CardTables.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/WeakTips.h"

namespace kx {
namespace {

constexpr int kLastPriceRow = 3;
constexpr int kNotEnoughGold = 1024;

void send(DrawType type, bool paid) {
    KAAction::sendExtractCard(static_cast<int>(type), paid ? 1 : 0);
}

}  // namespace

std::optional<int> drawPrice(DrawType type, const RoleProfile& role) {
    // Rows are numbered from 1 and the last one holds for all later draws: no draws yet reads row
    // 1, two or more read row 3.
    const auto price = [](int draws, int CardShopDescribe::*column) -> std::optional<int> {
        const CardShopDescribe* row = CardShopLib::getCountDesc(std::min(draws, kLastPriceRow - 1) + 1);
        return row ? std::optional(row->*column) : std::nullopt;
    };
    switch (type) {
        case DrawType::Coin: return price(role.coinDrawCount, &CardShopDescribe::coin);
        case DrawType::Diamond: return price(role.moneyDrawCount, &CardShopDescribe::money);
        case DrawType::Ten: return price(role.moneyTenDrawCount, &CardShopDescribe::tenMoney);
        default: return std::nullopt;
    }
}

int secondsUntilFreeDraw(DrawType type, const RoleProfile& role) {
    return secondsUntil(type == DrawType::Coin ? role.coinDrawFreeTime : role.moneyDrawFreeTime);
}

bool isDrawFree(DrawType type, const RoleProfile& role) {
    // The ten go by a counter and have no clock; the single draws go by the time left.
    return type == DrawType::Ten ? role.moneyTenCount <= 1 : secondsUntilFreeDraw(type, role) < 1;
}

void requestDraw(DrawType type) {
    const RoleProfile& role = currentRole();
    if (type != DrawType::Ten && isDrawFree(type, role)) return send(type, false);
    // A missing price counts as 0 here and passes, and requestDrawAgain then drops the request
    // without sending.
    if (type == DrawType::Coin && role.gold < drawPrice(type, role).value_or(0))
        return WeakTipEnum::showPromptWithRetCode(kNotEnoughGold);
    requestDrawAgain(type);
}

void requestDrawAgain(DrawType type) {
    const RoleProfile& role = currentRole();
    // Even the free ten are asked for as paid: the server waives the price.
    if (type == DrawType::Ten && isDrawFree(type, role)) return send(type, true);
    const auto price = drawPrice(type, role);
    if (!price) return;
    if (type != DrawType::Coin && role.diamonds < *price) {
        BuyTimesTips::offer(tr("prompt.P47"), DialogType::Recharge);
    } else {
        send(type, true);
    }
}

bool inDrawGuide() {
    return inGuideStep({4, 5, 19, 22});
}

void passDrawGuide() {
    if (inDrawGuide()) postNotification("TouchPass");
}

}  // namespace kx
