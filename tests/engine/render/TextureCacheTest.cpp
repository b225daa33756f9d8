/*
 * Checks which removed pictures the texture cache keeps in memory, and within what budget of
 * bytes. Tests load and remove sheets, then delete the files, so that a later load can succeed
 * only from what was kept. The cache is shared by the whole process, so the fixture sets the
 * budget and clears it again.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace kx {
namespace {

constexpr int kSide = 16;
constexpr size_t kSheetBytes = kSide * kSide * 4;  // Shaded, so 32 bits a pixel.

class KeptSheets : public testing::Test {
protected:
    KeptSheets() {
        Files::setSearchPaths({folder.path()});
        for (const auto& [name, side] : {std::pair{"hero.png", kSide}, {"boss.png", kSide}, {"imp.png", kSide / 2}}) {
            Image shaded{side, side, {}};
            for (int i = 0; i < side * side; ++i) shaded.pixels.push_back({static_cast<uint8_t>(i), 0, 0, 255});
            shaded.savePng(pathOf(name));
        }
        // The budget is 2048 bytes: hero and boss take 1024 each and the imp, at half the side,
        // 256.
        cache.setKeptBudget(2 * kSheetBytes);
    }
    ~KeptSheets() override {
        // With no budget nothing stays kept. The pool is drained next because it may still hold
        // textures, which removeUnused() would then count as in use.
        cache.setKeptBudget(0);
        AutoreleasePool::current().drain();
        cache.removeUnused();
    }

    std::string pathOf(const char* name) const { return Files::searchPaths().front() + name; }

    /// Loaded and removed, as a battle does with its sheets.
    Texture* playBattle(std::initializer_list<const char*> sheets) {
        Texture* first = nullptr;
        for (const char* sheet : sheets) {
            Texture* texture = cache.load(sheet);
            first = first ? first : texture;
        }
        // Removed sheets are kept only while such an object lives, so it needs a name to last
        // through the loop.
        const TextureCache::Keeping keeping;
        for (const char* sheet : sheets) cache.remove(sheet);
        return first;
    }

    support::TemporaryFolder folder;
    support::LogCapture log;  // Of the pictures looked for once they are gone.
    TextureCache& cache = TextureCache::instance();
};

TEST_F(KeptSheets, ARemovedSheetComesBackWithoutBeingDecodedAgain) {
    Texture* hero = playBattle({"hero.png"});
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.keptBytes(), kSheetBytes);
    // Kept sheets must survive this call; only forgetRemoved() below drops them.
    cache.removeUnused();
    std::filesystem::remove(pathOf("hero.png"));
    EXPECT_EQ(cache.load("hero.png"), hero);
    EXPECT_EQ(cache.keptBytes(), 0u);
    EXPECT_EQ(cache.bytes(), kSheetBytes);

    cache.remove("hero.png");
    cache.forgetRemoved();
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_FALSE(cache.load("hero.png"));
}

TEST_F(KeptSheets, OverTheBudgetTheLeastLoadedGoFirstThenTheSmallest) {
    // Together they take 2304 bytes, 256 too many, so the imp's sheet goes and 2048 stay.
    Texture* hero = playBattle({"hero.png", "boss.png", "imp.png"});
    // Alike in use, the imp's sheet is the cheapest to decode again.
    EXPECT_EQ(cache.keptBytes(), 2 * kSheetBytes);
    // The imp's sheet is read from disk again. The total is 2304 once more, and now the boss's
    // sheet goes, leaving 1280.
    playBattle({"hero.png", "imp.png"});
    // The hero's sheet has been loaded twice, the boss's once.
    EXPECT_EQ(cache.keptBytes(), kSheetBytes + kSheetBytes / 4);
    std::filesystem::remove(pathOf("hero.png"));
    std::filesystem::remove(pathOf("imp.png"));
    EXPECT_EQ(cache.load("hero.png"), hero);
    EXPECT_TRUE(cache.load("imp.png"));
}

TEST_F(KeptSheets, WhatIsRemovedOutsideAKeepingGoesAtOnce) {
    cache.load("hero.png");
    cache.remove("hero.png");
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(KeptSheets, ASheetLargerThanTheBudgetIsNotKept) {
    cache.setKeptBudget(kSheetBytes - 1);
    playBattle({"hero.png"});
    EXPECT_EQ(cache.keptBytes(), 0u);
    std::filesystem::remove(pathOf("hero.png"));
    EXPECT_FALSE(cache.load("hero.png"));
}

}  // namespace
}  // namespace kx
