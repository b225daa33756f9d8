// The desktop's stand-in for the SDK, with its calls in the journal and answers that a journey may choose.
#pragma once

#include "desktop/DesktopShell.h"

namespace drive {

class ScriptedShell : public desktop::DesktopShell {
public:
    using DesktopShell::DesktopShell;

    bool checkForUpdate() override;
    bool login() override;
    bool pay(const kx::PaymentOrder& order) override;
    std::optional<bool> hasSupportMessage() override;
    bool openSupport() override;
    void playVideo(const std::string& file) override;

protected:
    void answer(Receiver receiver, std::string json) override;
};

}  // namespace drive
