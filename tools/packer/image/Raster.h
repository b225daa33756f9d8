// The coverage of filled and stroked shapes on the pixel grid. FreeType's rasteriser and stroker do the work: their
// arithmetic is all integer, so the same shape covers the same pixels on every processor.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "packer/image/Geometry.h"

namespace packer {

/// How much of each pixel a shape covers, 0 to 255, inside a box of the canvas; nothing outside it.
struct Mask {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> alpha;

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t at(int x, int y) const {
        x -= left, y -= top;
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : alpha[static_cast<size_t>(y) * width + x];
    }
};

/// Each pixel covered by either mask, as much as the more of the two covers it.
Mask unite(const Mask& a, const Mask& b);
/// Each pixel as much as both cover it.
Mask intersect(const Mask& a, const Mask& b);

enum class FillRule { NonZero, EvenOdd };
enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

/// A stroke's width and ends, in the user units of its path.
struct Pen {
    double width = 1;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    double miterLimit = 4;
};

/// Draws onto a canvas of one size. Not to be shared between threads.
class Rasteriser {
public:
    Rasteriser(int width, int height);
    ~Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;

    /// The pixels inside a path given in the canvas' pixels.
    Mask fill(const Path& path, FillRule rule) const;
    /// The pixels under the pen drawn along a path in user units, which `toCanvas` takes to pixels. The pen is
    /// shaped in user units, so a stretched drawing gets stretched lines, as in SVG.
    Mask stroke(const Path& path, const Affine& toCanvas, const Pen& pen) const;

private:
    struct Library;

    int width_, height_;
    std::unique_ptr<Library> library_;
};

}  // namespace packer
