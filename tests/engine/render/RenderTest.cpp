/*
 * Draws small scenes into a 400 by 400 window and reads the screen back to check colours, texture
 * memory and what outlives a purge or a lost GL context. The fixture writes its pictures to a
 * temporary folder, makes that the search path and shows an empty scene, to which a test adds
 * nodes. Nothing is uploaded or drawn until a frame runs, so the helpers run one before they read
 * pixels. Textures and sheet frames live in caches shared by the whole process, so teardown
 * empties the scene first and purges afterwards.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "BuildPaths.h"

#include "engine/base/BackgroundWork.h"
#include "engine/base/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressSprite.h"
#include "engine/text/TextLabel.h"
#include "tests/support/EmptyStage.h"
#include "tests/support/GlWindow.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace kx {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr int kSide = 400;

// The members below are built before the constructor's body and destroyed after the destructor's,
// in reverse order: the scene is released first, then the window with its GL context, then the
// folder.
class RenderTest : public testing::Test {
protected:
    RenderTest() {
        // This has to come first, because pathOf() takes the front of the search paths. The
        // temporary folder is the only entry, so a picture is found only if the test put it there.
        Files::setSearchPaths({folder.path()});
        // Red on the left, green on the right.
        Image halves{12, 12, std::vector(144, kRed)};
        // Columns 6 to 11 lie side by side in memory, so one fill of six pixels colours the right
        // half of a row.
        for (int y = 0; y < 12; ++y) std::fill_n(&halves.at(6, y), 6, kGreen);
        halves.savePng(pathOf("halves.png"));
        // A point is a pixel, whatever design an earlier test left.
        Director::instance().setDesignSize({kSide, kSide}, FitPolicy::ShowAll);
        Director::instance().showScene(scene);
    }
    // Each test's pictures go with it, so that the next one starts with empty caches.
    ~RenderTest() override {
        // The fixture holds its scene until after this body: its sprites would keep their pictures through the purge.
        scene->removeAllChildren();
        support::emptyStage();
        // Two tests write different sheets under this one name, so the frames of one must not be
        // left for the other to find.
        FrameCache::instance().removeSheet("sheet.plist");
        Director::instance().purgeCaches();
    }

    // The name is appended without a separator, so the stored search path has to end with one.
    std::string pathOf(const char* name) const { return Files::searchPaths().front() + name; }

    // Draws a whole frame of zero seconds, so nothing animates, then reads one pixel. Here y
    // counts upwards as in the scene while image rows count downwards: y = 0 reads row 399. Some
    // tests call it only for the frame, which uploads the pictures on show.
    static Color pixelAt(int x, int y) {
        Director::instance().frame(0);
        return Renderer::instance().readPixels().at(x, kSide - 1 - y);
    }

    support::TemporaryFolder folder;
    // Optional, so that a test can lose the GL context with reset() and get a new one with
    // emplace().
    std::optional<support::GlWindow> window{std::in_place, Size{kSide, kSide}};
    Ref<Scene> scene = Scene::create();
};

TEST_F(RenderTest, DrawsTrimmedFlippedSlicedAndPartialPicturesInOneCall) {
    // The eight numbers are the rectangle in the sheet (x, y, width, height), the offset of that
    // piece from the left and bottom of the whole picture, and the whole picture's size. Here 12
    // by 12 pixels sit in the lower left corner of a 40 by 40 picture.
    Files::writeAtomically(pathOf("sheet.plist"),
                           "<plist><dict><key>image</key><string>halves.png</string><key>frames</key><dict>"
                           "<key>trimmed</key><string>0 0 12 12 0 0 40 40</string></dict></dict></plist>");
    ASSERT_TRUE(FrameCache::instance().addSheet("sheet.plist"));
    // The whole covers 0 to 40. Flipping mirrors the empty margin too, so the piece moves from
    // 0..12 to 28..40, with green at 28..34 and red at 34..40.
    scene->addChildAt(Sprite::fromSheet("trimmed"), {20, 20})->setFlippedX(true);
    scene->addChildAt(NineSlice::create("halves.png", {200, 40}), {200, 100});
    // At scale 10 the bar is 120 wide and covers 140 to 260. A quarter of that ends at 170, so x =
    // 165 is drawn and x = 175 is not.
    ProgressSprite* bar = scene->addChildAt(ProgressSprite::create("halves.png"), {200, 200});
    bar->setScale(10);
    bar->setPercent(25);

    EXPECT_EQ(pixelAt(38, 5), kRed);
    EXPECT_EQ(pixelAt(30, 5), kGreen);
    EXPECT_EQ(pixelAt(5, 5), kBlack);
    // The sliced picture covers 100..300 by 80..120, so these two points lie just inside opposite
    // corners.
    EXPECT_EQ(pixelAt(101, 81), kRed);
    EXPECT_EQ(pixelAt(298, 118), kGreen);
    EXPECT_EQ(pixelAt(165, 200), kRed);
    EXPECT_EQ(pixelAt(175, 200), kBlack);
    // The sheet names halves.png as its image, so all three nodes draw from one texture and can
    // share a call.
    EXPECT_EQ(Renderer::instance().statistics().drawCalls, 1);
}

// What the pack does to a sheet's frames: it keeps their visible part and one clear pixel around it.
TEST_F(RenderTest, ATrimmedFrameDrawsExactlyAsItsWholePicture) {
    // The visible part is 12 by 10 pixels, starting 5 from the left and 4 from the top of a 24 by
    // 18 picture.
    constexpr int kWidth = 24, kHeight = 18, kLeft = 5, kTop = 4, kShownWidth = 12, kShownHeight = 10;
    Image whole{kWidth, kHeight, std::vector<Color>(kWidth * kHeight, Color{0, 0, 0, 0})};
    for (int y = kTop; y < kTop + kShownHeight; ++y) {
        for (int x = kLeft; x < kLeft + kShownWidth; ++x) {
            // The casts wrap past 255, as 16 * 19 = 304 becomes 48, but the columns still differ
            // from one another in red and the rows in green. A piece drawn out of place therefore
            // shows the wrong colours.
            whole.at(x, y) = Color{static_cast<uint8_t>(x * 19), static_cast<uint8_t>(y * 23), 140, 255};
        }
    }
    whole.savePng(pathOf("whole.png"));
    // The frame with its rim lies at 3,2 of the sheet, in clear padding.
    Image sheet{20, 16, std::vector<Color>(20 * 16, Color{0, 0, 0, 0})};
    for (int y = 0; y < kShownHeight + 2; ++y) {
        // Copying starts one pixel left of and above the visible part, at 4,3, and takes 14 by 12
        // pixels, so the clear rim comes along.
        for (int x = 0; x < kShownWidth + 2; ++x) sheet.at(3 + x, 2 + y) = whole.at(kLeft - 1 + x, kTop - 1 + y);
    }
    sheet.savePng(pathOf("sheet.png"));
    // The entry comes out as "3 2 14 12 4 3 24 18". The offset's second number counts from the
    // bottom while image rows count from the top: 18 - 3 - 12 leaves 3 rows below the piece.
    Files::writeAtomically(pathOf("sheet.plist"),
                           fmt::format("<plist><dict><key>image</key><string>sheet.png</string><key>frames</key><dict>"
                                       "<key>trimmed</key><string>3 2 {} {} {} {} {} {}</string></dict></dict></plist>",
                                       kShownWidth + 2, kShownHeight + 2, kLeft - 1,
                                       kHeight - (kTop - 1) - (kShownHeight + 2), kWidth, kHeight));
    ASSERT_TRUE(FrameCache::instance().addSheet("sheet.plist"));

    // Each way of drawing shows the whole picture on the left and the trimmed frame 200 pixels to its right.
    const auto both = [&](Vec2 at, const std::function<Sprite*(SpriteFrame*)>& make) {
        // The maker runs once for each frame, so both nodes get exactly the same settings. What it
        // makes has to stay within x = 0..200, or it would spill into the other half.
        scene->addChildAt(make(SpriteFrame::ofFile("whole.png")), at);
        scene->addChildAt(make(SpriteFrame::named("trimmed")), at + Vec2{200, 0});
    };
    // Scales and sizes with fractions put edges between pixels, where trimmed and whole pictures
    // are most likely to differ.
    both({90, 60}, [](SpriteFrame* frame) {
        Sprite* sprite = Sprite::create(frame);
        sprite->setScale(3.7f);
        sprite->setFlippedX(true);
        return sprite;
    });
    both({95, 160}, [](SpriteFrame* frame) {
        NineSlice* slice = NineSlice::create(frame);
        slice->setSize({150, 70});
        return slice;
    });
    // Empty insets leave no fixed border, unlike the slice above, which keeps the insets it was
    // created with.
    both({90, 240}, [](SpriteFrame* frame) {
        NineSlice* stretched = NineSlice::create(frame);
        stretched->setInsets(Insets{});
        stretched->setSize({130, 41.5f});
        return stretched;
    });
    both({90, 330}, [](SpriteFrame* frame) {
        ProgressSprite* bar = ProgressSprite::create(frame);
        bar->setScale(4.3f);
        bar->setPercent(60);
        return bar;
    });

    Director::instance().frame(0);
    const Image screen = Renderer::instance().readPixels();
    int shown = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Color left = screen.at(x, y), right = screen.at(x + 200, y);
            if (left != kBlack) ++shown;
            // One step in a channel is allowed for rounding, since the two frames are sampled at
            // different places of different textures.
            const auto near = [](uint8_t a, uint8_t b) { return std::abs(a - b) <= 1; };
            // An assertion, so the first differing pixel ends the test instead of logging
            // thousands.
            ASSERT_TRUE(near(left.r, right.r) && near(left.g, right.g) && near(left.b, right.b)) << x << "," << y;
        }
    }
    // Two black halves would match as well, so a fair number of pixels must have been drawn.
    EXPECT_GT(shown, 10000);
}

// Red shows only where three limits agree: below y = 50 for the box, inside 100 by 100 for the
// outer mask, and outside 20 by 20 for the inverted one. Each black point breaks exactly one of
// them.
TEST_F(RenderTest, MasksAndClipsNest) {
    Node* box = scene->addChild(Node::create());
    box->setSize({kSide, 50});
    box->setClipsChildren(true);
    ClipNode* outer = box->addChild(ClipNode::create(ColorLayer::create(kBlack, {100, 100})));
    ClipNode* hole = outer->addChild(ClipNode::create(ColorLayer::create(kBlack, {20, 20})));
    hole->setInverted(true);
    hole->addChild(ColorLayer::create(kRed));
    scene->addChildAt(ColorLayer::create(kGreen, {10, 10}), {300, 300});

    EXPECT_EQ(pixelAt(50, 30), kRed);
    EXPECT_EQ(pixelAt(10, 10), kBlack);
    EXPECT_EQ(pixelAt(150, 30), kBlack);
    EXPECT_EQ(pixelAt(50, 80), kBlack);
    // The green layer is drawn after the clipped branch and lies outside all of its limits, so it
    // shows that clipping ends with the branch.
    EXPECT_EQ(pixelAt(305, 305), kGreen);
}

TEST_F(RenderTest, OpacityCascadesOnlyWhenAsked) {
    Node* group = scene->addChild(Node::create());
    // 51 is a fifth of 255, so once opacity cascades the red drops from 255 to 51, give or take
    // one for rounding.
    group->setOpacity(51);
    group->addChild(ColorLayer::create(kRed));
    EXPECT_EQ(pixelAt(1, 1), kRed);
    group->setCascadesOpacity(true);
    EXPECT_NEAR(pixelAt(1, 1).r, 51, 1);
}

TEST_F(RenderTest, PicturesInUseSurviveAPurgeAndALostContext) {
    scene->addChildAt(Sprite::create("halves.png"), {6, 6});
    ASSERT_EQ(pixelAt(1, 1), kRed);
    // The sprite still uses the texture, so the purge must leave it, and the next frame has to
    // upload it again into the new context.
    Director::instance().purgeCaches();
    window.reset();
    window.emplace(Size{kSide, kSide});
    EXPECT_EQ(pixelAt(1, 1), kRed);

    scene->removeAllChildren();
    // The frame lets go of the removed sprite before the purge, which spares pictures still in
    // use.
    Director::instance().frame(0);
    Director::instance().purgeCaches();
    EXPECT_EQ(TextureCache::instance().size(), 0u);
}

TEST_F(RenderTest, PicturesOfASceneLeftGoWithIt) {
    Scene* left = Scene::create();
    left->addChildAt(Sprite::create("halves.png"), {6, 6});
    Director::instance().showScene(left);
    Director::instance().frame(0);
    // The change of scene waits for the next frame, so the picture is still counted right after
    // this call. The frame then drops it without a purge.
    Director::instance().showScene(Scene::create());
    EXPECT_EQ(TextureCache::instance().size(), 1u);
    Director::instance().frame(0);
    EXPECT_EQ(TextureCache::instance().size(), 0u);
}

TEST_F(RenderTest, TheNextScenesPicturesDecodeOnlyOnceTheLeftOnesHaveGone) {
    Image large{1024, 1024, std::vector(1024 * 1024, kRed)};
    for (int y = 0; y < large.height; y += 2) std::fill_n(&large.at(0, y), large.width, kGreen);
    large.savePng(pathOf("large.png"));
    Scene* left = Scene::create();
    left->addChildAt(Sprite::create("halves.png"), {6, 6});
    Director::instance().showScene(left);
    Director::instance().frame(0);

    // As a world is left: in one tick its scene is emptied, the next one shown and its pictures asked for.
    bool decodingMeanwhile = true;
    Texture* loaded = nullptr;
    // The posted work runs inside the next frame. It captures locals by reference, which is sound
    // because that frame and the load's callback both run before the test returns.
    Scheduler::instance().post([&] {
        left->removeAllChildren();
        Director::instance().showScene(Scene::create());
        TextureCache::instance().loadInBackground("large.png", [&](Texture* texture) { loaded = texture; });
        // With no time to wait, this only asks whether background work exists now. The flag starts
        // as true so that the check also fails if the posted work never runs.
        decodingMeanwhile = !BackgroundWork::waitUntilNone(std::chrono::milliseconds(0));
    });
    Director::instance().frame(0);
    EXPECT_FALSE(decodingMeanwhile);
    EXPECT_EQ(TextureCache::instance().size(), 0u);  // The left picture has gone; the next one is yet to come.
    // Waiting finishes the decoding, but the callback comes only with the next frame.
    TextureCache::instance().waitForBackgroundLoads();
    Director::instance().frame(0);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), Size(1024, 1024));
}

// Uploaded, a picture's pixels leave the game's memory for the GPU's.
TEST_F(RenderTest, CountsTheBytesOfWhatIsUploadedAndWhatTheGameHolds) {
    const size_t before = Texture::uploadedBytes();
    const size_t held = Texture::heldBytes();
    Sprite* shown = scene->addChildAt(Sprite::create("halves.png"), {6, 6});
    // The sprite has already put the picture into the cache, so this returns the same texture and
    // adds no bytes.
    const Texture* halves = TextureCache::instance().load("halves.png");
    EXPECT_EQ(TextureCache::instance().bytes(), halves->bytes());
    EXPECT_EQ(Texture::uploadedBytes(), before);
    EXPECT_EQ(Texture::heldBytes(), held + halves->bytes());
    // Called for its frame: drawing moves the pixels to the GPU, 12 * 12 pixels of 2 bytes or 288
    // bytes, and frees the copy in memory.
    pixelAt(1, 1);
    // Two flat colours: 16 bits a pixel show them as they are.
    EXPECT_EQ(halves->format(), PixelFormat::Rgb565);
    EXPECT_EQ(Texture::uploadedBytes(), before + 12 * 12 * 2);
    EXPECT_EQ(Texture::heldBytes(), held);

    // A new context holds only what is drawn there; the pixels read again for it are not kept.
    window.reset();
    window.emplace(Size{kSide, kSide});
    // The lost context took its uploads with it, so the count starts again from zero, not from the
    // earlier baseline.
    EXPECT_EQ(Texture::uploadedBytes(), 0u);
    pixelAt(1, 1);
    EXPECT_EQ(Texture::uploadedBytes(), halves->bytes());
    EXPECT_EQ(Texture::heldBytes(), held);

    shown->removeFromParent();
    Director::instance().frame(0);
    Director::instance().purgeCaches();
    EXPECT_EQ(Texture::uploadedBytes(), 0u);
    EXPECT_EQ(TextureCache::instance().bytes(), 0u);
    EXPECT_EQ(Texture::heldBytes(), held);
}

TEST_F(RenderTest, SixteenBitRowsOfAnOddWidthStayAligned) {
    constexpr Color kBlue{0, 0, 255};
    // A row is 3 pixels of 2 bytes, or 6 bytes. GL by default expects rows to start at multiples
    // of 4 bytes, so without care the second row would be read from byte 8.
    Image rows{3, 2, {kRed, kRed, kRed, kGreen, kBlue, kWhite}};
    rows.savePng(pathOf("rows.png"));
    // Each column is read at its middle, where no neighbour is blended in.
    scene->addChildAt(Sprite::create("rows.png"), {15.5f, 10})->setScale(10);
    // The sprite covers x from 0.5 to 30.5, which puts the middle column's centre on the centre of
    // pixel 15. Pixels 3 and 27 lie on the outer side of their columns, away from the neighbours.
    // The first row of the image is the upper one, at y = 10 to 20.
    EXPECT_EQ(pixelAt(3, 17), kRed);
    EXPECT_EQ(pixelAt(27, 17), kRed);
    EXPECT_EQ(pixelAt(3, 3), kGreen);
    EXPECT_EQ(pixelAt(15, 3), kBlue);
    EXPECT_EQ(pixelAt(27, 3), kWhite);
    EXPECT_EQ(TextureCache::instance().load("rows.png")->format(), PixelFormat::Rgb565);
}

TEST_F(RenderTest, CoverageRowsOfAnOddWidthStayAligned) {
    // Three bytes a row, again no multiple of 4. The upper row is covered fully, not at all and by
    // half.
    SpriteFrame* frame = SpriteFrame::create(make<Texture>(Coverage{3, 2, {255, 0, 128, 0, 255, 64}}));
    scene->addChildAt(Sprite::create(frame), {15.5f, 10})->setScale(10);
    Sprite* inked = scene->addChildAt(Sprite::create(frame), {115.5f, 10});
    inked->setScale(10);
    inked->setColor({240, 80, 40});
    // Each column is read at its middle: white as much as it is covered, or the sprite's colour.
    const struct {
        int x, y;
        Color seen;
    } kPixels[] = {{3, 17, kWhite},          {15, 17, kBlack},  {27, 17, {128, 128, 128}},
                   {3, 3, kBlack},           {15, 3, kWhite},   {27, 3, {64, 64, 64}},
                   {103, 17, {240, 80, 40}}, {115, 17, kBlack}, {115, 3, {240, 80, 40}}};
    for (const auto& pixel : kPixels) EXPECT_EQ(pixelAt(pixel.x, pixel.y), pixel.seen) << pixel.x << "," << pixel.y;
    EXPECT_EQ(frame->texture()->format(), PixelFormat::Alpha8);
}

// Text is kept as one byte a pixel of coverage, and drawn in its ink: what is fully covered shows the ink itself, the
// edges the ink scaled down, never another hue.
TEST_F(RenderTest, TextIsInkedFromOneBytePagesThatSurviveALostContext) {
    // The link brings the font into the only folder searched, without copying it.
    std::filesystem::create_symlink(KELVORAXE_PACK_DIR "/fonts/DroidSansFallback.ttf", pathOf("ink.ttf"));
    constexpr Color kInk{240, 160, 40};
    const auto label = [&](const char* text, Vec2 place) {
        TextLabel* made = scene->addChildAt(TextLabel::create(text, 90, kInk), place);
        made->setFont("ink.ttf");
    };
    // Draws a frame and counts the lit pixels in columns left to right - 1, checking the hue of
    // each. Every label has its own half of the screen, so the halves can be counted apart.
    const auto inkedPixels = [&](int left, int right) {
        Director::instance().frame(0);
        const Image shot = Renderer::instance().readPixels();
        int full = 0;
        int lit = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = left; x < right; ++x) {
                const Color pixel = shot.at(x, y);
                if (pixel == kBlack) continue;
                ++lit;
                full += pixel == kInk;
                // Red is the ink's strongest channel and so gives the finest measure of coverage.
                // A red of 120 means half, so green should be near 80 and blue near 20.
                const float share = static_cast<float>(pixel.r) / kInk.r;
                EXPECT_NEAR(pixel.g, kInk.g * share, 1.5f) << x << "," << y;
                EXPECT_NEAR(pixel.b, kInk.b * share, 1.5f) << x << "," << y;
            }
        }
        // Without enough fully covered pixels the hue checks could pass on a blank or faint
        // screen.
        EXPECT_GT(full, 50);
        return lit;
    };
    // A frame without text, so that whatever a frame uploads by itself is already in the baseline.
    pixelAt(0, 0);
    const size_t uploaded = Texture::uploadedBytes();
    label("Kx", {100, 200});
    const int left = inkedPixels(0, kSide / 2);
    EXPECT_EQ(Texture::uploadedBytes() - uploaded, size_t{1024} * 1024);  // One page.

    // Characters added to a page already uploaded, and the page uploaded again into a new context.
    label("Qw", {300, 200});
    inkedPixels(kSide / 2, kSide);
    const Image drawn = Renderer::instance().readPixels();
    window.reset();
    window.emplace(Size{kSide, kSide});
    EXPECT_EQ(inkedPixels(0, kSide / 2), left);
    // The call above has just drawn a frame, so this compares the whole screen, both labels
    // included, byte for byte with the one before the loss.
    EXPECT_EQ(Renderer::instance().readPixels().pixels, drawn.pixels);
}

TEST_F(RenderTest, BadFilesGiveNullAndOneLineEach) {
    // The same bytes serve for both: they begin like a PNG and break off inside a tag, so neither
    // reader can use them.
    for (const char* name : {"bad.png", "bad.plist"}) Files::writeAtomically(pathOf(name), "\x89PNG <plist");
    support::LogCapture log;
    EXPECT_FALSE(Sprite::create("bad.png"));
    EXPECT_FALSE(FrameCache::instance().addSheet("bad.plist"));
    EXPECT_FALSE(ParticleSystem::create("absent.plist"));

    std::vector<bool> loaded;
    for (const char* name : {"absent.png", "halves.png"}) {
        // The pointer turns into a bool: false for a picture that failed to load, true for one
        // that loaded.
        TextureCache::instance().loadInBackground(name, [&](Texture* texture) { loaded.push_back(texture); });
    }
    TextureCache::instance().waitForBackgroundLoads();
    // The callbacks wait for a frame even when the decoding is done, and then come in the order of
    // the requests.
    EXPECT_TRUE(loaded.empty());
    Director::instance().frame(0);
    EXPECT_THAT(loaded, testing::ElementsAre(false, true));
    EXPECT_THAT(log.lines(), testing::ElementsAre("Missing picture: bad.png", "Missing sheet: bad.plist",
                                                  "Missing particles: absent.plist", "Missing picture: absent.png"));
}

TEST_F(RenderTest, FiniteParticlesRemoveTheirEmitter) {
    // At 100 a second, 0.2 seconds would allow 20 particles, but the count holds them to 5. They
    // must live past 0.5 seconds, when they are counted, and be gone by 1.5.
    auto* burst = scene->addChild(make<ParticleSystem>(ParticleRecipe{.count = 5, .rate = 100, .duration = 0.2f}));
    burst->setRemovesItself(true);
    for (int frame = 0; frame < 5; ++frame) Director::instance().frame(0.1f);
    EXPECT_EQ(burst->particleCount(), 5u);
    for (int frame = 0; frame < 10; ++frame) Director::instance().frame(0.1f);
    // The emitter may be destroyed by now, so the check goes through the scene and not through
    // burst.
    EXPECT_TRUE(scene->children().empty());
}

}  // namespace
}  // namespace kx
