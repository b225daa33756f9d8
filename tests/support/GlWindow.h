// A real GL ES 2 context without a display, for tests and benchmarks that rasterise.
#pragma once

#include <GLES2/gl2.h>
#include <SDL.h>

#include "desktop/Window.h"
#include "engine/scene/Director.h"

namespace support {

/// The director draws into it while it lives.
class GlWindow {
public:
    explicit GlWindow(kx::Size size = desktop::kDefaultWindowSize) : window_(offscreen(size)) {
        // The GL driver stays loaded for good: once unloaded, its own caches would be reported as leaks.
        [[maybe_unused]] static const bool kept =
            SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
        kx::Director::instance().setFrameSize(size);
        kx::Director::instance().contextRecreated();
    }
    ~GlWindow() { kx::Director::instance().contextRecreated(); }

    /// Waits until everything drawn so far has been rasterised.
    static void finish() { glFinish(); }

private:
    static kx::Size offscreen(kx::Size size) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
        return size;
    }

    desktop::Window window_;
};

}  // namespace support
