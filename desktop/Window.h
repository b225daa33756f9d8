// An SDL window with a current OpenGL ES 2 context.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace desktop {

constexpr kx::Size kDefaultWindowSize{1136, 640};

/// Reads "1136x640"; nothing when the text is no such size, or no usable one.
std::optional<kx::Size> parseWindowSize(std::string_view text);

class Window {
public:
    /// Throws `std::runtime_error`, with a line for the user, when there is no display or no such context.
    explicit Window(kx::Size size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels, of which a dense screen has several to each unit of the window's size.
    kx::Size frameSize() const;
    float pixelDensity() const;
    /// The pixel under a mouse position.
    kx::Vec2 pixelAt(kx::Vec2 position) const { return position * pixelDensity(); }
    void present();
    /// Throws the GL context away and makes a new one current.
    void replaceContext();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace desktop
