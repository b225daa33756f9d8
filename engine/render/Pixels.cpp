/*
 * Turns image files into premultiplied bytes ready for upload, packed to 16 bits where little
 * would be lost. Pixels::load reads and decodes, then fitted premultiplies in place, asks
 * fittingFormat for a format and packs. Premultiplying has to come first, since both the choice
 * and the packing work on the premultiplied values. The bytes are held by a shared pointer whose
 * deleter suits their source: a decoder's surface, a malloc block or a vector.
 */
#include "engine/render/Pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/io/Files.h"

namespace kx {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// A gradient is a run of neighbours that differ by less than one level of the 16-bit format. Flat art has hardly
/// any: its neighbours are alike, or differ across an edge. Past this share of the changing neighbours, it bands.
constexpr double kMostGentleShare = 0.02;
/// Flat colours move to the nearest level; past this, out of 255, a large flat area would show the shift beside the
/// same colour in a 32-bit picture. 565 always stays within it, 4444 only for colours near its levels.
constexpr int kMostShift = 5;

struct Levels {
    std::array<int, 4> bits;  ///< of red, green, blue and alpha; 0 for none
};

constexpr Levels levelsOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgb565: return {{5, 6, 5, 0}};
        case PixelFormat::Rgba4444: return {{4, 4, 4, 4}};
        case PixelFormat::Alpha8: return {{0, 0, 0, 8}};
        case PixelFormat::Rgba8888: break;
    }
    return {{8, 8, 8, 8}};
}

// Adding 127 before the division rounds to the nearest level. With 5 bits, 100 gives (3100 + 127)
// / 255 = level 12.
constexpr int quantise(int value, int bits) {
    const int most = (1 << bits) - 1;
    return (value * most + 127) / 255;
}

// Level 12 of 5 bits gives (3060 + 15) / 31 = 99, so 100 comes back shifted by 1. With 0 bits this
// would divide by zero, so callers skip channels that the format lacks.
constexpr int expand(int level, int bits) {
    const int most = (1 << bits) - 1;
    return (level * 255 + most / 2) / most;
}

// Rounds to nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. Running it twice on a
// translucent pixel would darken it again.
void premultiply(Color& pixel) {
    if (pixel.a == 255) return;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

/// Whether two neighbours differ, and whether by less than a level in every channel.
struct Difference {
    bool changes;
    bool gentle;
};

// Equal neighbours are neither changing nor gentle, so flat areas do not weigh in the share that
// fittingFormat works out.
Difference compare(Color one, Color other, const Levels& levels) {
    const std::array<int, 4> gaps{std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b),
                                  std::abs(one.a - other.a)};
    bool changes = false;
    bool gentle = true;
    for (size_t channel = 0; channel < gaps.size(); ++channel) {
        changes = changes || gaps[channel] != 0;
        // The width of one level: 8 for 5 bits, 4 for 6, 16 for 4. A channel without bits gets
        // 256, more than two bytes can differ by, so it never stops a pair from being gentle.
        const int level = levels.bits[channel] == 0 ? 256 : 256 >> levels.bits[channel];
        gentle = gentle && gaps[channel] < level;
    }
    return {changes, changes && gentle};
}

void freeBytes(std::uint8_t* bytes) {
    std::free(bytes);  // NOLINT(cppcoreguidelines-no-malloc): the buffer is sized once and never grows
}

// The memory is not initialised; both callers fill all of it before the bytes are read.
std::shared_ptr<std::uint8_t> allocate(size_t count) {
    auto* bytes = static_cast<std::uint8_t*>(std::malloc(count));  // NOLINT(cppcoreguidelines-no-malloc)
    if (!bytes) throw std::bad_alloc();
    return {bytes, freeBytes};
}

}  // namespace

// Two tests can reject the 16-bit candidate: one pixel that would shift too far ends the search at
// once, and too many gentle steps do so at the end. The span must hold whole rows of `width`
// pixels. An empty one counts as opaque and gives Rgb565.
PixelFormat fittingFormat(std::span<const Color> pixels, int width) {
    const bool opaque = std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
    const PixelFormat candidate = opaque ? PixelFormat::Rgb565 : PixelFormat::Rgba4444;
    const Levels levels = levelsOf(candidate);
    // At least 1, so that the remainder below never divides by zero.
    const size_t rowLength = static_cast<size_t>(std::max(width, 1));
    size_t changing = 0;
    size_t gentle = 0;
    const auto count = [&](Color one, Color other) {
        const Difference difference = compare(one, other, levels);
        changing += difference.changes;
        gentle += difference.gentle;
    };
    const auto shifts = [&](Color pixel) {
        const std::array<int, 4> channels{pixel.r, pixel.g, pixel.b, pixel.a};
        for (size_t channel = 0; channel < channels.size(); ++channel) {
            const int bits = levels.bits[channel];
            // In 4444 the levels lie 17 apart. A channel of 20 goes to 17, a shift of 3, and
            // passes; a channel of 8 goes to 0, a shift of 8, and keeps the picture 32-bit.
            if (bits != 0 && std::abs(expand(quantise(channels[channel], bits), bits) - channels[channel]) > kMostShift)
                return true;
        }
        return false;
    };
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (shifts(pixels[i])) return PixelFormat::Rgba8888;
        // Looking just right and down counts each neighbouring pair once. The last column has no
        // right neighbour, and the next pixel in memory belongs to another row.
        if ((i + 1) % rowLength != 0) count(pixels[i], pixels[i + 1]);
        if (i + rowLength < pixels.size()) count(pixels[i], pixels[i + rowLength]);
    }
    // With 1000 changing pairs the limit is 20, so 21 gentle ones mean banding. A picture of one
    // colour compares 0 with 0 and keeps the candidate.
    const bool bands = static_cast<double>(gentle) > kMostGentleShare * static_cast<double>(changing);
    return bands ? PixelFormat::Rgba8888 : candidate;
}

// `into` must have room for pixels.size() * bytesPerPixel(format) bytes.
void packPixels(std::span<const Color> pixels, PixelFormat format, std::uint8_t* into) {
    if (format == PixelFormat::Rgba8888) {
        // Relies on Color being four bytes in the order red, green, blue, alpha.
        std::copy_n(reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes(), into);
        return;
    }
    if (format == PixelFormat::Alpha8) {
        std::ranges::transform(pixels, into, &Color::a);
        return;
    }
    const auto& bits = levelsOf(format).bits;
    for (const Color pixel : pixels) {
        const std::array<int, 4> channels{pixel.r, pixel.g, pixel.b, pixel.a};
        std::uint16_t packed = 0;
        for (size_t channel = 0; channel < channels.size(); ++channel) {
            if (bits[channel] == 0) continue;
            // Each channel pushes the earlier ones up, so red ends highest. In 565, (255, 128, 0)
            // has levels 31, 32 and 0, which pack to 0xFC00.
            packed = static_cast<std::uint16_t>(packed << bits[channel] | quantise(channels[channel], bits[channel]));
        }
        // GL reads a 16-bit pixel as one native short, red in the highest bits.
        std::copy_n(reinterpret_cast<const std::uint8_t*>(&packed), 2, into);
        into += 2;
    }
}

Color unpackPixel(const std::uint8_t* pixel, PixelFormat format) {
    if (format == PixelFormat::Rgba8888) return {pixel[0], pixel[1], pixel[2], pixel[3]};
    if (format == PixelFormat::Alpha8) return {0, 0, 0, pixel[0]};
    std::uint16_t packed = 0;
    std::copy_n(pixel, 2, reinterpret_cast<std::uint8_t*>(&packed));
    const auto& bits = levelsOf(format).bits;
    std::array<int, 4> channels{0, 0, 0, 255};
    // Runs from alpha back to red, because the channel packed last sits in the lowest bits. 0xFC00
    // in 565 gives blue 0, green 130 and red 255; alpha has no bits there and keeps its initial
    // 255.
    for (size_t channel = channels.size(); channel-- > 0;) {
        if (bits[channel] == 0) continue;
        channels[channel] = expand(packed & ((1 << bits[channel]) - 1), bits[channel]);
        packed = static_cast<std::uint16_t>(packed >> bits[channel]);
    }
    return {static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]), static_cast<uint8_t>(channels[2]),
            static_cast<uint8_t>(channels[3])};
}

Pixels::Pixels(Image image) : width_(image.width), height_(image.height) {
    auto shared = std::make_shared<std::vector<Color>>(std::move(image.pixels));
    opaque_ = std::ranges::all_of(*shared, [](Color pixel) { return pixel.a == 255; });
    // Shares ownership of the whole vector while pointing at its bytes, so the pixels live as long
    // as the last copy of this object.
    bytes_ = {shared, reinterpret_cast<const std::uint8_t*>(shared->data())};
}

Pixels::Pixels(int width, int height, PixelFormat format, bool opaque, std::shared_ptr<const std::uint8_t> bytes)
    : width_(width), height_(height), format_(format), opaque_(opaque), bytes_(std::move(bytes)) {}

// `rgba` must hold width * height unpadded pixels, not yet premultiplied. They are changed in
// place, so nobody else may be using the buffer.
Pixels Pixels::fitted(int width, int height, std::shared_ptr<std::uint8_t> rgba) {
    const std::span pixels(reinterpret_cast<Color*>(rgba.get()), static_cast<size_t>(width) * height);
    for (Color& pixel : pixels) premultiply(pixel);
    const bool opaque = std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
    const PixelFormat format = fittingFormat(pixels, width);
    if (format == PixelFormat::Rgba8888) return {width, height, format, opaque, std::move(rgba)};
    // The smaller buffer replaces the decoded one at once, so that both are held only for this moment.
    std::shared_ptr<std::uint8_t> packed = allocate(pixels.size() * bytesPerPixel(format));
    packPixels(pixels, format, packed.get());
    return {width, height, format, opaque, std::move(packed)};
}

std::optional<Pixels> Pixels::load(std::string_view file) {
    Surface surface;
    {
        // The file's bytes live just for this block: decoding ends inside the call, so they are
        // freed before conversion and packing ask for more memory.
        const auto bytes = Files::read(file);
        if (!bytes || bytes->empty()) return std::nullopt;
        startPictureCodecs();
        surface.reset(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE));
    }
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion makes a new surface before reset frees the old one. A failure leaves
        // null, which the check below turns into an empty result.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w < 1 || surface->h < 1) return std::nullopt;
    const int width = surface->w;
    const int height = surface->h;
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(Color);
    // Equal pitch means rows without padding, as fitted needs them.
    if (surface->pitch == static_cast<int>(rowBytes)) {
        // The decoder's own buffer becomes the picture's: no copy.
        SDL_Surface* decoded = surface.release();
        // The pixels belong to the surface, so the deleter ignores the pointer it is given and
        // frees the surface instead.
        return fitted(width, height, {static_cast<std::uint8_t*>(decoded->pixels), [decoded](std::uint8_t*) {
                                          SDL_FreeSurface(decoded);
                                      }});
    }
    std::shared_ptr<std::uint8_t> rows = allocate(rowBytes * height);
    for (int y = 0; y < height; ++y) {
        // Drops the padding: with 12 bytes of pixels and a pitch of 16, row 1 is read from byte 16
        // and written at byte 12.
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    rowBytes, rows.get() + y * rowBytes);
    }
    // Frees the padded copy before fitted may allocate the packed one.
    surface.reset();
    return fitted(width, height, std::move(rows));
}

}  // namespace kx
