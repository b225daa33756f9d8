/*
 * Opens the game's SDL window with an OpenGL ES 2 context, and measures it both in window units
 * and in pixels. The constructor's order matters: hints come before the video subsystem starts,
 * and context attributes before the window is created. It throws when there is no usable display
 * or context.
 */
#include "desktop/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

namespace desktop {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;
constexpr int kLongestSide = 8192;

bool namesADisplay() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

/// Without a display SDL falls back on drivers that show nothing; that is only wanted when it was asked for.
bool isInvisibleByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::optional<kx::Size> parseWindowSize(std::string_view text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // The final %c catches anything left over: "1280x720" fills two values and passes, "1280x720p"
    // fills three and is refused. Five digits at most keep the numbers within an int.
    if (std::sscanf(std::string(text).c_str(), "%5dx%5d%c", &width, &height, &rest) != 2) return {};
    if (width < kSmallestWidth || height < kSmallestHeight || std::max(width, height) > kLongestSide) return {};
    return kx::Size{width, height};
}

Window::Window(kx::Size size) {
    // Fingers and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The driver can be asked for its name only once the subsystem has started, so that check
    // comes last.
    if (!namesADisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || isInvisibleByAccident()) {
        throw std::runtime_error("no display: start the game from a desktop session, or set DISPLAY");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);  // SDL's default of 1 is refused under X11.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_ = SDL_CreateWindow("Kelvoraxe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        throw std::runtime_error(
            fmt::format("no OpenGL ES 2 window ({}): install your graphics driver or Mesa", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; `EventPump` turns it on when a field is edited.
    SDL_StopTextInput();
}

Window::~Window() {
    // The context goes before its window, and the subsystem after both.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

kx::Size Window::frameSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

// Pixels per window unit: a window 1280 units wide with 2560 pixels across gives 2.
float Window::pixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return frameSize().width / static_cast<float>(width);
}

// The window stays, but textures, buffers and shaders of the old context are gone and must be made
// again.
void Window::replaceContext() {
    SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace desktop
