// The game, as the engine sees it. Every call comes on the main thread.
#pragma once

#include <memory>
#include <string>

namespace kx {

class Application {
public:
    virtual ~Application() = default;

    /// The GL context, the frame size and the folders are ready: choose the design size and run the first scene.
    virtual void onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// Shaders and textures have been reloaded into a new GL context.
    virtual void onContextRestored() {}

    /// The SDK's answers, each a JSON text. They also come while the director is paused.
    virtual void onUpdateAnswer(const std::string& /*json*/) {}
    virtual void onLoginAnswer(const std::string& /*json*/) {}
    virtual void onPaymentAnswer(const std::string& /*json*/) {}
    virtual void onVideoFinished() {}
};

/// The library's entry: the game defines it, and each shell hands its result to `Runtime::start`.
std::unique_ptr<Application> createApplication();

}  // namespace kx
