#include "ui/social/recharge/pollPay.h"

#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "engine/base/Singleton.h"
#include "ui/kit/WeakTips.h"

namespace kx {
namespace {

constexpr float kSecondsBetweenSends = 5;
constexpr int kRepeats = 60;
constexpr int kOrderUnknown = 1094;

}  // namespace

pollPay& pollPay::shareInstance() {
    return singleton<pollPay>();
}

pollPay::pollPay() : timer_(Timer::create([this] { confirm(); }, kSecondsBetweenSends, kRepeats)) {
    observers_.add("ChargeResult", [this](const ResponseData& reply) {
        if (!reply.ok() && reply.ret != kOrderUnknown) return;
        // Once an order, however often it is confirmed; the sync has already brought what it bought.
        if (reply.ok() && !orderId_.empty()) WeakTips::getInstance().showTip(tr("recharge.done"));
        orderId_.clear();
        stopPollPay();
    });
}

void pollPay::startPollPay() {
    confirm();
    timer_->reset();
}

void pollPay::confirm() const {
    if (!orderId_.empty()) KAAction::sendChargePayBack(orderId_);
}

}  // namespace kx
