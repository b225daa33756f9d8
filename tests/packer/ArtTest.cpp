/*
 * Checks pictures on their way from expressions and manifest lines to the image files and property
 * lists of a pack. The sheet tests draw frames in memory, pack them, and cut them out again
 * through `decode` and `unpack`, so they look at the finished bytes and not at the packer's own
 * state. The fixture tests write a manifest to a scratch folder, call `build`, and read the
 * results from the pack. Tests of layout compare the sheet's total area with what the padded
 * frames need.
 */
#include <SDL_image.h>

#include <sstream>

#include "PackFixture.h"
#include "engine/render/Pixels.h"
#include "packer/art/Expression.h"
#include "packer/art/Picture.h"
#include "packer/image/Sheet.h"

namespace packer {
namespace {

using Art = PackFixture;

/// Decodes as the game does.
Image decode(const std::string& bytes) {
    // The last argument makes SDL_image close the memory stream itself, also when loading fails.
    // The stream only points into `bytes`.
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!surface) throw std::runtime_error(IMG_GetError());
    Image image(surface->w, surface->h);
    // RGBA32 means the byte order red, green, blue, alpha on any processor. The target rows are
    // tightly packed, hence the pitch of four bytes per pixel, while the surface's own pitch may
    // include padding.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return image;
}

/// Puts a frame back into its whole picture, by the numbers in the property list.
Image unpack(const std::string& list, const Image& sheet, const std::string& name) {
    // Looks for the whole key element, so that frame "1" is not mistaken for "11", then for the
    // first string after it; the 8 steps over the `<string>` tag itself. The name must be in the
    // list.
    std::istringstream numbers(list.substr(list.find("<string>", list.find("<key>" + name + "</key>")) + 8));
    Area area;
    int left = 0, bottom = 0, width = 0, height = 0;
    // The order is the place and size on the sheet, the offset from the left and bottom edges,
    // then the size of the whole picture.
    numbers >> area.x >> area.y >> area.width >> area.height >> left >> bottom >> width >> height;
    Image whole(width, height);
    // The list counts the offset from the bottom, but image rows count from the top. A patch 10
    // high with bottom 5 in a picture 30 high thus starts at row 30 - 5 - 10 = 15.
    whole.paste(sheet.cropped(area), left, height - bottom - area.height);
    return whole;
}

TEST(Expression, FollowsPrecedenceAndSkipsTheBranchNotTaken) {
    // Knows x as 4 and throws for other names, so a case that mentions `unknown` passes only if
    // that branch is not evaluated.
    const Vocabulary onlyX{
        [](std::string_view name) { return name == "x" ? Value(4) : throw BadExpression("unknown"); }};
    // With x = 4 the first is (10 - 2) - 6 = 2, which needs subtraction from the left and
    // multiplication first. The remainder of a negative number comes out positive: -1 % 4 is 3.
    // Text outside braces stays as it is, so "007" keeps its zeros and is not read as a number.
    const std::pair<const char*, const char*> cases[] = {{"{10 - 2 - x*1.5}", "2"},
                                                         {"{-1 % x}", "3"},
                                                         {"{x > 3 and !0 ? 'a' : unknown}", "a"},
                                                         {"{0 ? 1 : x <= 3 ? 2 : 3}px", "3px"},
                                                         {"007", "007"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(interpolate(text, onlyX).text(), expected) << text;
    // In order: a missing operand, an open bracket, two values with no operator, an unknown name,
    // arithmetic on text, a division by zero and an open brace.
    for (const char* bad : {"{1 +}", "{(1}", "{1 2}", "{y}", "{'a' * 2}", "{1/0}", "{x"}) {
        EXPECT_THROW(interpolate(bad, onlyX), BadExpression) << bad;
    }
}

TEST(Sheet, GivesBackEveryFrameExactly) {
    for (const Trim trim : {Trim::Tight, Trim::ClearRim}) {
        std::vector<Image> pictures;
        std::vector<Frame> frames;
        for (int i = 0; i < 60; ++i) {
            const int kind = i % 50;  // Ten frames have twins, and the first is empty.
            // Sizes run up to 31 by 23 and offsets up to 8 and 6, so a patch reaches 39 by 29 at
            // most and stays inside the 40 by 30 picture. Twins share a patch but not its place:
            // frame 3 has it at (3, 3), frame 53 at (8, 4).
            Image patch(1 + kind * 7 % 31, 1 + kind * 11 % 23);
            // The half-clear alpha makes the exact comparison below sensitive to any rounding of
            // colours by alpha.
            std::ranges::fill(patch.pixels, kind == 0 ? Pixel{} : Pixel{static_cast<uint8_t>(kind), 200, 9, 128});
            pictures.emplace_back(40, 30).paste(patch, i % 9, i % 7);
            frames.emplace_back(std::to_string(i), pictures.back(), trim);
        }
        const Outputs files = packSheet("s", frames, {});
        const Image sheet = decode(files.at("s.png"));
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_TRUE(unpack(files.at("s.plist"), sheet, frames[i].name) == pictures[i]) << i;
        }
        // The same frames under a limit of 64 do not fit, and this form reports that in its
        // result.
        EXPECT_FALSE(tryPackSheet("s", frames, 64));
    }
}

TEST(Sheet, ARimmedFrameKeepsOneClearPixelAroundWhatItShows) {
    struct Case {
        Area shown;
        Area kept;
    };
    // The rim grows by one pixel on each side that has room. (4, 3, 2, 2) becomes (3, 2, 4, 4), a
    // patch in the top left corner grows only right and down, one in the bottom right corner only
    // left and up, and a full picture stays as it is.
    const Case cases[] = {{{4, 3, 2, 2}, {3, 2, 4, 4}},
                          {{0, 0, 3, 2}, {0, 0, 4, 3}},
                          {{7, 5, 3, 3}, {6, 4, 4, 4}},
                          {{0, 0, 10, 8}, {0, 0, 10, 8}}};
    for (const auto& [shown, kept] : cases) {
        Image picture(10, 8);
        for (int y = shown.y; y < shown.y + shown.height; ++y) {
            for (int x = shown.x; x < shown.x + shown.width; ++x) picture.at(x, y) = {9, 9, 9, 255};
        }
        const Frame frame("f", picture, Trim::ClearRim);
        EXPECT_EQ(std::tie(frame.area.x, frame.area.y, frame.area.width, frame.area.height),
                  std::tie(kept.x, kept.y, kept.width, kept.height))
            << shown.x << "," << shown.y;
    }
}

TEST(Sheet, LeavesNoRaggedRow) {
    // Three rows of three would leave a third of the last row empty; two rows of four leave nothing.
    std::vector<Frame> frames;
    for (int i = 0; i < 8; ++i) {
        Image square(100, 100);
        // The index goes into the red channel, so no two squares have the same pixels.
        std::ranges::fill(square.pixels, Pixel{static_cast<uint8_t>(i), 0, 0, 255});
        frames.emplace_back(std::to_string(i), square);
    }
    const Image sheet = decode(packSheet("s", frames, {}).at("s.png"));
    // Each square takes 102 by 102 with its padding. Four by two is 408 × 204 = 83232, exactly the
    // limit, while three by three would be 306 × 306 = 93636.
    EXPECT_LE(sheet.width * sheet.height, 8 * 102 * 102) << sheet.width << "x" << sheet.height;
}

TEST(Sheet, FillsTheHoleBesideATallFrame) {
    // With their padding the four tile a square: the small ones go beside the large one and under the wide one.
    std::vector<Frame> frames;
    // With two pixels of padding these are 150×50, 50×50, 100×100 and 50×50, together 22500 = 150
    // × 150. One wasted strip would break the equality below.
    for (const auto& [width, height] : {std::pair(148, 48), {48, 48}, {98, 98}, {48, 48}}) {
        Image block(width, height);
        std::ranges::fill(block.pixels, Pixel{static_cast<uint8_t>(frames.size()), 0, 0, 255});
        frames.emplace_back(std::to_string(frames.size()), block);
    }
    const Image sheet = decode(packSheet("s", frames, {}).at("s.png"));
    EXPECT_EQ(sheet.width * sheet.height, 150 * 150) << sheet.width << "x" << sheet.height;
}

TEST_F(Art, FeaturesShareASheetWithLayersStatesAndStraightAlpha) {
    // The two features name one sheet, once without and once with the `.plist` ending, and must
    // end up in the same files.
    write("a/a.manifest", "sheet ui/all\nx 20x10 fill #ff0000 opacity=0.5 states=_h\n  4 fill #0000ff at=8,-3");
    write("b/b.manifest", "sheet ui/all.plist\ny 3 fill white");
    build();
    const auto frame = [&](const char* name) {
        return unpack(readFile(pack_ / "ui/all.plist"), decode(readFile(pack_ / "ui/all.png")), name);
    };
    // Straight alpha keeps red at 255 beside alpha 128; colours multiplied by alpha would give 128
    // here.
    EXPECT_EQ(frame("x.png").at(0, 0), (Pixel{255, 0, 0, 128}));
    // The offset counts from the middle: the blue square's centre is at (10 + 8, 5 - 3) = (18, 2),
    // so it covers columns 16 to 19 and rows 0 to 3. It is opaque, as the opacity belongs to the
    // red layer alone.
    EXPECT_EQ(frame("x.png").at(19, 0), (Pixel{0, 0, 255, 255}));
    // The `_h` state of a pure red must come out nearly grey.
    EXPECT_NEAR(frame("x_h.png").at(0, 0).r, frame("x_h.png").at(0, 0).g, 16);
    EXPECT_EQ(frame("y.png").width, 3);
}

TEST_F(Art, OpaquePicturesComeOutAsTheGameUploadsThemInSixteenBitsWithoutBands) {
    constexpr int kWidth = 64, kHeight = 48;
    // The last piece needs its own raw string delimiter, because `url(#g)"` contains the
    // characters that would end a plain one.
    const std::string dusk = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}"><linearGradient id="g" x2="0" y2="1">)"
        R"(<stop offset="0" stop-color="#1b1646"/><stop offset="1" stop-color="#ffb26b"/></linearGradient>)"
        R"svg(<rect width="{0}" height="{1}" fill="url(#g)"/></svg>)svg",
        kWidth, kHeight);
    write("a/dusk.svg", dusk);
    write("a/a.manifest",
          fmt::format("folder p\nsky {0}x{1} dusk.svg\nglass {0}x{1} dusk.svg opacity=0.5", kWidth, kHeight));
    build();
    // Loads through the engine's own code, so the format is the one that the game picks for the
    // file.
    const auto uploaded = [&](const char* name) { return kx::Pixels::load((pack_ / "p" / name).string())->format(); };
    EXPECT_EQ(uploaded("sky.png"), kx::PixelFormat::Rgb565);
    EXPECT_EQ(uploaded("glass.png"), kx::PixelFormat::Rgba8888);

    // Each 4×4 block keeps the gradient's colour on average: rounding alone would be off by up to half a level.
    const Image sky = decode(readFile(pack_ / "p/sky.png"));
    // The same gradient drawn straight, without the reduction to 16 bits, is the reference.
    const Image drawn = renderSvg(dusk, kWidth, kHeight, {});
    for (int top = 0; top < kHeight; top += 4) {
        for (int left = 0; left < kWidth; left += 4) {
            std::array<int, 3> gap{};
            for (int y = top; y < top + 4; ++y) {
                for (int x = left; x < left + 4; ++x) {
                    gap[0] += sky.at(x, y).r - drawn.at(x, y).r;
                    gap[1] += sky.at(x, y).g - drawn.at(x, y).g;
                    gap[2] += sky.at(x, y).b - drawn.at(x, y).b;
                }
            }
            // The gaps are signed sums over 16 pixels, so errors in opposite directions cancel.
            // The limit of 24 is an average of 1.5 steps out of 255, whereas a 5-bit channel has
            // steps of about 8 and plain rounding could miss by about 4 over a whole block.
            for (const int channel : gap) ASSERT_LE(std::abs(channel), 16 * 3 / 2) << left << "," << top;
        }
    }
}

TEST_F(Art, CaptionsGrowOrShrinkButAreNeverCut) {
    write("a/a.manifest",
          "folder p\n{short,long} *x30 caption \"{Go,Wággling jugs & more}\"\nfit.jpg 60x30 caption \"Far too many "
          "words\"");
    build();
    const auto picture = [&](const char* name) { return decode(readFile(pack_ / "p" / name)); };
    // The width `*` follows the text, so the longer caption must make a much wider picture.
    // `fit.jpg` has a fixed size, and there the text has to shrink.
    EXPECT_GT(picture("long.png").width, 4 * picture("short.png").width);
    for (const char* name : {"short.png", "long.png", "fit.jpg"}) {
        const Image image = picture(name);
        const Area ink = image.visibleArea();
        // Clear columns at both edges show that no letter is cut off; the three quarters below
        // show that the text was not shrunk more than needed.
        EXPECT_GT(ink.x, 0) << name;
        EXPECT_LT(ink.x + ink.width, image.width) << name;
        EXPECT_GT(ink.width, image.width * 3 / 4) << name;
    }
}

TEST_F(Art, AnEffectMovesAndItsDescriptionNamesItsFrames) {
    write("a/a.manifest", "effect ring 80x40 wave frames=4 anchor=0.5,0.25");
    build();
    const Json::Value effect = json("anim/effect/ring/ring.json");
    EXPECT_EQ(effect["w"], 80);
    // The anchor is stored in pixels: 0.25 of the height 40 is 10.
    EXPECT_EQ(effect["y"], 10);
    ASSERT_EQ(effect["data"].size(), 4u);
    // Takes the frame's name from the description, so a name that differs from the sheet's would
    // show up here.
    const auto widthOf = [&](int index) {
        return unpack(readFile(pack_ / "anim/effect/ring/ring.plist"),
                      decode(readFile(pack_ / "anim/effect/ring/ring.png")), effect["data"][index]["p"].asString())
            .visibleArea()
            .width;
    };
    EXPECT_LT(widthOf(0), widthOf(3));
}

TEST_F(Art, AParticleOverridesItsPreset) {
    write("a/a.manifest", "preset base count=5 life=1,0.5\n  8 glow\nparticle p base #ff0000 count=9 speed=3");
    build();
    const std::string list = readFile(pack_ / "pics/particle/p.plist");
    // The particle's count 9 replaces the preset's 5, while life comes from the preset. A single
    // number leaves the second of its pair at 0, so speed 3 becomes "3 0", and the end colour is
    // the given red with alpha 0.
    for (const char* member : {"count</key><integer>9<", "life</key><string>1 0.5<", "speed</key><string>3 0<",
                               "endColor</key><string>1 0 0 0<", "image</key><string>p.png<"}) {
        EXPECT_THAT(list, testing::HasSubstr(member));
    }
    EXPECT_EQ(decode(readFile(pack_ / "pics/particle/p.png")).width, 8);
}

/// The sample pack need not use them all, so nothing else would notice a broken one.
TEST_F(Art, EveryStyleAndGlyphOfTheKitDraws) {
    const Content content(content_);
    const Kit kit(content);
    const auto isDrawn = [&](const std::string& line) {
        // A picture counts as drawn when what it shows is wider than one pixel.
        return Picture{.layers = parseManifest(line, "test")[0]}.render(kit, 64).visibleArea().width > 1;
    };
    for (const auto& [name, glyph] : kit.glyphs()) EXPECT_TRUE(isDrawn("glyph " + name)) << name;
    for (const auto& [name, style] : kit.styles()) {
        std::string line = name;
        for (const auto& [parameter, fallback] : style.parameters) {
            // Gives sample values to these three parameters; the others are left out of the line,
            // and so take what the style itself provides.
            line += parameter == "text"    ? " \"12\""
                    : parameter == "glyph" ? " star"
                    : parameter == "d"     ? " d=M0,0L9,9"
                                           : "";
        }
        // `blank` is the one style that must draw nothing.
        EXPECT_EQ(isDrawn(line), name != "blank") << line;
    }
}

}  // namespace
}  // namespace packer
