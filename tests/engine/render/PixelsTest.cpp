/*
 * Checks how art is matched to a pixel format, how colours are packed into it and how PNG files
 * are loaded through both. Small generated images stand for flat art, skies and glows, so the
 * expected format and single pixels can be worked out by hand. Colours in memory are
 * premultiplied, while the PNG file holds straight alpha.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/render/Pixels.h"
#include "tests/support/TemporaryFolder.h"

namespace kx {
namespace {

constexpr int kSide = 32;
constexpr Color kInk = Color::hex(0x120f26);
constexpr Color kGold = Color::hex(0xf5c45e);
constexpr Color kClear{0, 0, 0, 0};
// The 16 levels of 4 bits lie 17 apart: 204, 102, 51 and 255 are 12, 6, 3 and 15 times 17, so
// packing loses nothing.
constexpr Color kOnLevels{204, 102, 51, 255};  // Each channel a level of 4 bits.

/// Two flat colours split by a slanted edge, whose pixels blend them when it is smooth, as a vector drawing's do.
Image flatArt(Color one, Color other, bool smooth = true) {
    Image image{kSide, kSide, std::vector(kSide * kSide, one)};
    for (int y = 0; y < kSide; ++y) {
        // Everything right of the diagonal takes the second colour; the diagonal itself keeps the
        // first unless it is smoothed.
        for (int x = y + 1; x < kSide; ++x) image.at(x, y) = other;
        // Between kOnLevels and kClear, 51 and 0 give 25 and 255 and 0 give 127. Neither is a
        // multiple of 17, so the smooth edge alone takes that art off the 4-bit levels.
        const auto mix = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a + b) / 2); };
        if (smooth)
            image.at(y, y) = {mix(one.r, other.r), mix(one.g, other.g), mix(one.b, other.b), mix(one.a, other.a)};
    }
    return image;
}

/// A sky: each row a shade lighter than the one above.
Image gradient(uint8_t alpha) {
    Image image{kSide, kSide * 4, {}};
    for (int y = 0; y < image.height; ++y) {
        // Whole division gives two rows the same shade, so the 128 rows run from 40 to 103.
        const auto shade = static_cast<uint8_t>(40 + y / 2);
        // At alpha 128 a shade of 40 becomes 40 * 128 / 255 = 20.
        const auto premultiplied = static_cast<uint8_t>(shade * alpha / 255);
        image.pixels.insert(image.pixels.end(), kSide, Color{premultiplied, premultiplied, premultiplied, alpha});
    }
    return image;
}

/// A glow: flat colour whose alpha fades towards the right.
Image glow() {
    Image image{kSide * 4, kSide, {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Over 128 columns alpha falls from 255 to 1 and never wraps. Red and green equal it,
            // which is full yellow premultiplied.
            const auto alpha = static_cast<uint8_t>(255 - x * 2);
            image.pixels.push_back({alpha, alpha, 0, alpha});
        }
    }
    return image;
}

// A blended edge between two opaque colours still counts as flat, and 565 may round it. With alpha
// in play, 16 bits are accepted only if the colours sit exactly on the 4-bit levels.
TEST(Pixels, SixteenBitsOnlyWhereTheArtHasNoGradient) {
    const struct {
        const char* art;
        Image image;
        PixelFormat format;
    } cases[]{
        {"opaque flat colours", flatArt(kInk, kGold), PixelFormat::Rgb565},
        {"hard-edged colours on its levels, on a clear ground", flatArt(kOnLevels, kClear, false),
         PixelFormat::Rgba4444},
        {"the same with a smooth edge", flatArt(kOnLevels, kClear), PixelFormat::Rgba8888},
        {"colours between its levels", flatArt(kGold, kClear, false), PixelFormat::Rgba8888},
        {"an opaque sky", gradient(255), PixelFormat::Rgba8888},
        {"a translucent sky", gradient(128), PixelFormat::Rgba8888},
        {"a glow", glow(), PixelFormat::Rgba8888},
    };
    for (const auto& [art, image, format] : cases) {
        EXPECT_EQ(fittingFormat(image.pixels, image.width), format) << art;
    }
}

// Levels of 5 bits lie about 8.2 apart, so rounding errs by at most 4.1; those of 4 bits lie 17
// apart and err by at most 8.5. Cutting off the low bits instead could miss by nearly a whole step
// and exceed the tolerance.
TEST(Pixels, PackedChannelsRoundToTheNearestLevel) {
    const Color colours[]{kInk, kGold, Color::hex(0x3fd8c2), Color{128, 64, 0, 128}, kClear, kWhite};
    for (const PixelFormat format : {PixelFormat::Rgb565, PixelFormat::Rgba4444, PixelFormat::Rgba8888}) {
        // Half a level of the coarsest channel: 5 bits for 565, 4 for 4444.
        const int tolerance = format == PixelFormat::Rgba4444 ? 9 : format == PixelFormat::Rgb565 ? 5 : 0;
        for (const Color colour : colours) {
            // 565 stores no alpha and unpacks as opaque, so the comparison needs alpha 255.
            const Color opaque = format == PixelFormat::Rgb565 ? Color{colour.r, colour.g, colour.b, 255} : colour;
            // Room for the widest format; the 16-bit ones fill two of the four bytes.
            std::vector<std::uint8_t> packed(4);
            packPixels(std::span(&opaque, 1), format, packed.data());
            const Color back = unpackPixel(packed.data(), format);
            EXPECT_NEAR(back.r, opaque.r, tolerance);
            EXPECT_NEAR(back.g, opaque.g, tolerance);
            EXPECT_NEAR(back.b, opaque.b, tolerance);
            EXPECT_NEAR(back.a, opaque.a, tolerance);
        }
    }
    // The extremes stay exact, and red takes the highest bits as GL reads them.
    std::uint16_t red = 0;
    packPixels(std::array{Color{255, 0, 0}}, PixelFormat::Rgb565, reinterpret_cast<std::uint8_t*>(&red));
    EXPECT_EQ(red, 0xf800);
}

TEST(Pixels, LoadsPremultipliedInTheFittingFormat) {
    support::TemporaryFolder folder;
    Files::setSearchPaths({folder.path()});
    // The search path is taken back from Files because the file names below are appended without a
    // separator of their own.
    const std::string root = Files::searchPaths().front();
    ASSERT_TRUE(flatArt(Color{255, 0, 0, 136}, kClear, false).savePng(root + "flat.png"));
    ASSERT_TRUE(gradient(255).savePng(root + "sky.png"));
    Files::writeAtomically(root + "bad.png", "\x89PNG not really");

    const auto flat = Pixels::load("flat.png");
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->format(), PixelFormat::Rgba4444);
    EXPECT_FALSE(flat->isOpaque());
    // Two bytes for each of the 32 * 32 pixels, 2048 in all.
    EXPECT_EQ(flat->byteCount(), size_t{kSide * kSide * 2});
    const Color corner = unpackPixel(flat->data() + kSide * 2, flat->format());  // the first of the second row
    // The file's red of 255 at alpha 136 loads as 255 * 136 / 255 = 136, which is 8 * 17 and so
    // survives 4 bits exactly.
    EXPECT_EQ(corner, (Color{136, 0, 0, 136}));

    const auto sky = Pixels::load("sky.png");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->format(), PixelFormat::Rgba8888);
    EXPECT_TRUE(sky->isOpaque());
    // A row takes 32 * 4 bytes; row 10 has the shade 40 + 10 / 2 = 45.
    EXPECT_EQ(unpackPixel(sky->data() + kSide * 4 * 10, sky->format()), (Color{45, 45, 45, 255}));

    // Content that does not decode and a file that is absent both give an empty result.
    EXPECT_FALSE(Pixels::load("bad.png"));
    EXPECT_FALSE(Pixels::load("absent.png"));
}

}  // namespace
}  // namespace kx
