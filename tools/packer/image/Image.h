// A picture in memory: drawn from SVG text, written as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "packer/core/Mistake.h"

namespace packer {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Measured from the top-left corner.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Straight alpha, rows from the top.
struct Image {
    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The smallest area that holds every visible pixel; one pixel when there is none.
    Area visibleArea() const;
    Image cropped(const Area& area) const;
    /// Replaces the pixels under `source`, which must fit.
    void paste(const Image& source, int x, int y);

    bool operator==(const Image&) const = default;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Draws a whole SVG document, fitted to an image of the given size. It draws the SVG that the packer writes and
/// refuses the rest by name; the same document gives the same pixels on every processor. Safe on any thread.
Image renderSvg(std::string_view svg, int width, int height, const Place& place);

std::string encodePng(const Image& image);

}  // namespace packer
