#include "packer/image/Dither.h"

#include <algorithm>
#include <array>

namespace packer {
namespace {

/// Thresholds of a 4×4 ordered dither, in sixteenths.
constexpr std::array<std::array<int, 4>, 4> kBayer{{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

/// The level below or above `value`, as the threshold says, written back in 8 bits the way the game reads it.
uint8_t dithered(uint8_t value, int bits, int threshold) {
    const int most = (1 << bits) - 1;
    // value * most / 255 with the threshold's share of a level added, in 255 * 16ths.
    const int level = std::min((value * most * 16 + (2 * threshold + 1) * 255 / 2) / (255 * 16), most);
    return static_cast<uint8_t>((level * 255 + most / 2) / most);
}

}  // namespace

bool ditherToSixteenBits(Image& image) {
    if (!std::ranges::all_of(image.pixels, [](const Pixel& pixel) { return pixel.a == 255; })) return false;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Pixel& pixel = image.at(x, y);
            const int threshold = kBayer[y % 4][x % 4];
            pixel = {dithered(pixel.r, 5, threshold), dithered(pixel.g, 6, threshold), dithered(pixel.b, 5, threshold),
                     255};
        }
    }
    return true;
}

}  // namespace packer
