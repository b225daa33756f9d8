// What the library asks of the program that hosts it: the publisher's SDK, the video player, the key store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kx {

struct LaunchOptions {
    /// The packaged resources; never written to.
    std::string packFolder;
    /// Where settings and updates go.
    std::string dataFolder;
    /// Scheme, host and port of the server that is asked for the resource list; no path, no closing slash.
    std::string resourceUrl = "http://127.0.0.1:8282";
};

/// One purchase, in the order in which the SDK takes it.
struct PaymentOrder {
    std::string orderId;
    std::string gameGoodsId;
    std::string goodsNum;
    std::string goodsPrice;
    std::string goodsAmount;
    std::string serverId;
    std::string extra;
    std::string goodsDesc;
    std::string goodsName;
};

/// False, or nothing, means that the shell cannot do what was asked. Answers reach the `Application` on a later frame.
class Shell {
public:
    virtual ~Shell() = default;

    /// The shell given to `Runtime::start`.
    static Shell& current();

    /// Answered by `Application::onUpdateAnswer`.
    virtual bool checkForUpdate() = 0;
    /// Answered by `Application::onLoginAnswer`.
    virtual bool login() = 0;
    /// Answered by `Application::onPaymentAnswer`.
    virtual bool pay(const PaymentOrder& order) = 0;
    virtual std::optional<bool> hasSupportMessage() = 0;
    virtual bool openSupport() = 0;
    virtual std::optional<std::string> deviceId() = 0;

    /// Answered by `Application::onVideoFinished`.
    virtual void playVideo(const std::string& file) = 0;
    virtual void pauseVideo() = 0;
    virtual void resumeVideo() = 0;

    /// Encrypts a secret with a key that only the shell holds, into text that may be stored.
    virtual std::optional<std::string> seal(std::string_view secret) = 0;
    /// Nothing when the text was altered or sealed with another key.
    virtual std::optional<std::string> unseal(std::string_view sealed) = 0;
};

}  // namespace kx
