// Pixels in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace kx {

/// Premultiplied, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    bool savePng(const std::string& path) const;

    Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// How much of each pixel a shape covers, 0 to 255: one byte a pixel, top row first. Text is drawn from it in the
/// colour of its ink.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    std::uint8_t& at(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
    const std::uint8_t& at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

/// Starts the picture codecs once, whichever thread comes first.
void startPictureCodecs();

}  // namespace kx
