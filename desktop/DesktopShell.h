// The desktop's stand-in for the publisher's SDK and the video player: it agrees to everything and charges nothing.
// It logs in to the account named on the command line with a random token of its own, made at the first login, which
// proves the account to the server ever after.
#pragma once

#include <functional>
#include <vector>

#include "desktop/KeyStore.h"
#include "engine/shell/Application.h"
#include "engine/shell/Shell.h"

namespace desktop {

class DesktopShell : public kx::Shell {
public:
    DesktopShell(std::string account, const std::string& dataFolder);

    /// Gives the answers to what was asked before this call. Call it between frames.
    void deliverAnswers(kx::Application& application);

    bool checkForUpdate() override;
    bool login() override;
    bool pay(const kx::PaymentOrder& order) override;
    std::optional<bool> hasSupportMessage() override { return false; }
    /// There is no customer service on the desktop: a message box says so, where the SDK would open its chat.
    bool openSupport() override;
    std::optional<std::string> deviceId() override { return "desktop"; }

    void playVideo(const std::string& file) override;
    void pauseVideo() override {}
    void resumeVideo() override {}

    std::optional<std::string> seal(std::string_view secret) override { return keyStore_.seal(secret); }
    std::optional<std::string> unseal(std::string_view sealed) override { return keyStore_.unseal(sealed); }

protected:
    using Receiver = void (kx::Application::*)(const std::string&);
    /// Queues the JSON text for the next `deliverAnswers`.
    virtual void answer(Receiver receiver, std::string json);

private:
    /// The account's token, sealed in the settings; nothing when it cannot be kept.
    std::optional<std::string> accountToken();

    std::string account_;
    KeyStore keyStore_;
    std::vector<std::function<void(kx::Application&)>> answers_;
};

}  // namespace desktop
