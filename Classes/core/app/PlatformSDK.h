// The publisher's SDK, which lives in the shell: what the game asks of it, and what its answers set in motion.
#pragma once

#include <string>

#include "engine/shell/Shell.h"

namespace kx {

/// A request that the shell cannot take is logged, and gives false or an empty text.
struct PlatformSDK {
    /// Sent as "plat".
    static inline const std::string GAME_PLATFORM_CUR = "vamel";

    static bool init() { return true; }

    /// Asks whether the application itself must be updated.
    static bool update();
    static bool login();
    /// Once paid, the order is confirmed to the server, whose reply is posted as "ChargeResult".
    static bool pay(const PaymentOrder& order);
    /// Whether a message from customer service is waiting.
    static bool getNewIm();
    /// Opens the customer-service screen.
    static bool startIM();
    static std::string getDeviceId();

    /// The answers to `update`, `login` and `pay`, each a JSON text.
    static void onAppUpdateVersion(const std::string& json);
    static void onLogin(const std::string& json);
    static void onPay(const std::string& json);

    /// Lets the start-up go on.
    static void InitSceneLoading();
};

}  // namespace kx
