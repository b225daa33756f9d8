// Pixels laid out as the GPU takes them, in the smallest format that shows the picture as drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/Image.h"

namespace kx {

/// What the GL ES 2 upload of a picture is given: 4 bytes a pixel, or 2. `Alpha8` is coverage, one byte a pixel, for
/// textures made in memory; no picture is given it.
enum class PixelFormat { Rgba8888, Rgba4444, Rgb565, Alpha8 };

constexpr int bytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgba4444:
        case PixelFormat::Rgb565: return 2;
        case PixelFormat::Alpha8: return 1;
        case PixelFormat::Rgba8888: break;
    }
    return 4;
}

/// 16-bit where the art would look the same: opaque pictures as 565, others as 4444, unless the picture has soft
/// gradients, which 16 bits turn into visible bands. Premultiplied pixels, rows from the top.
PixelFormat fittingFormat(std::span<const Color> pixels, int width);

/// Packs premultiplied 32-bit pixels into `format`, each channel rounded to its nearest level.
void packPixels(std::span<const Color> pixels, PixelFormat format, std::uint8_t* into);

/// The inverse, for looking at what the GPU is given. `Alpha8` is sampled as black of that alpha.
Color unpackPixel(const std::uint8_t* pixel, PixelFormat format);

/// Rows from the top, without padding. Shares its bytes when copied, so that a decode hands them on without a copy.
class Pixels {
public:
    Pixels() = default;
    /// Keeps them 32-bit, as they are.
    explicit Pixels(Image image);

    /// Nothing for a missing or corrupt file. Decoded once, into the buffer that is uploaded: premultiplied, in the
    /// fitting format. Safe on any thread.
    static std::optional<Pixels> load(std::string_view file);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    bool isOpaque() const { return opaque_; }
    bool empty() const { return !bytes_; }
    const std::uint8_t* data() const { return bytes_.get(); }
    size_t byteCount() const { return static_cast<size_t>(width_) * height_ * bytesPerPixel(format_); }

private:
    Pixels(int width, int height, PixelFormat format, bool opaque, std::shared_ptr<const std::uint8_t> bytes);
    static Pixels fitted(int width, int height, std::shared_ptr<std::uint8_t> rgba);

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Rgba8888;
    bool opaque_ = false;
    std::shared_ptr<const std::uint8_t> bytes_;
};

}  // namespace kx
