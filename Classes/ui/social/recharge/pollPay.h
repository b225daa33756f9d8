// Keeps the last order until the server has settled it, and can keep asking for that.
#pragma once

#include <string>

#include "core/util/Timer.h"
#include "engine/base/Notifications.h"

namespace kx {

class pollPay {
public:
    static pollPay& shareInstance();
    pollPay();

    void setOrderID(std::string orderId) { orderId_ = std::move(orderId); }
    /// Confirms the order now and then every five seconds, for five minutes at most.
    void startPollPay();
    void stopPollPay() { timer_->stop(); }

private:
    void confirm() const;

    std::string orderId_;
    Ref<Timer> timer_;
    Observers observers_;
};

}  // namespace kx
