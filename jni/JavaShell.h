// The shell of a phone: every request is a call of a static Java method. docs/shell.md lists them.
#pragma once

#include "engine/shell/Shell.h"

namespace kx {

class JavaShell : public Shell {
public:
    bool checkForUpdate() override;
    bool login() override;
    bool pay(const PaymentOrder& order) override;
    std::optional<bool> hasSupportMessage() override;
    bool openSupport() override;
    std::optional<std::string> deviceId() override;

    void playVideo(const std::string& file) override;
    void pauseVideo() override;
    void resumeVideo() override;

    std::optional<std::string> seal(std::string_view secret) override;
    std::optional<std::string> unseal(std::string_view sealed) override;
};

}  // namespace kx
