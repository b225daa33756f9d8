/*
 * Checks how figures and skills load their animations and sheets, and how TextureLoaderManager
 * follows the progress. A load with false as its second argument reads the animations only; with
 * true it also asks for the sheets, which arrive from the background. The tests read from the
 * captured log what was asked for, so the order of loads, waits and comparisons matters.
 */
#include <gmock/gmock.h>

#include "core/app/TextureLoaderManager.h"
#include "data/RoleState.h"
#include "data/RoleTables.h"
#include "data/SkillTables.h"
#include "engine/base/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "tests/client/support/TestData.h"
#include "tests/support/LogCapture.h"

namespace kx {
namespace {

using testing::ElementsAre;

/// The sheets' pictures are damaged: each one that is asked for shows in the log, and no GL context is needed.
class AnimationFiles {
protected:
    AnimationFiles() {
        files.writeTable("monster_roleDesc", "");
        files.load<RoleDescLib>("roleDesc", R"({"roleId": 3, "keyName": "hero"}, {"roleId": 2})");
        // The two skills name each other, and the second also names itself, so loading has to cope
        // with a circle.
        files.load<SkillLib>(
            "skillDesc",
            R"({"skillId": 1, "keyName": "a", "effectId": [2]}, {"skillId": 2, "keyName": "b", "effectId": [1, 2]})");
        // "dancing" is no state that the tests expect: its event 9 has no skill, and nothing is
        // logged about it.
        files.write("anim/role/hero/hero.json",
                    R"([{"name": "dancing", "data": [{"event": 9}]}, {"name": "running", "data": [
            {"new_pos_x": 10, "new_pos_y": 4, "spriteX": 12, "spriteY": 7},
            {"new_pos_x": 25, "spriteX": 30, "attack_x": 35, "attack_w": 8, "hq1_pos_x": 30, "event": 1}]}])");
        files.write("anim/skill/a/a.json", R"([{"name": "flying", "data": [{}]}])");
        files.write("anim/skill/b/b.json", "[]");
        // There is no hero2, so hero3 lies behind a gap and must not be asked for.
        for (const std::string sheet : {"hero_min", "hero0", "hero1", "hero3"}) {
            files.write("anim/role/hero/" + sheet + ".plist", "");
            files.write("anim/role/hero/" + sheet + ".png", "");
        }
    }

    test::TestFiles files;
};

class Animations : public testing::Test, protected AnimationFiles {
protected:
    static const RoleDescribe& hero() { return *RoleDescLib::getRoleDesc(3); }

    /// Lets the background loads end, and gives the names of all sheets asked for so far.
    std::vector<std::string> arrivedSheets() {
        // Both steps are needed: the background work has to end, and a tick lets the scheduler
        // take over its results.
        TextureCache::instance().waitForBackgroundLoads();
        Scheduler::instance().tick(0);
        std::vector<std::string> sheets;
        for (const std::string& line : log.lines()) {
            if (line.ends_with(".png")) sheets.push_back(line.substr(line.rfind('/') + 1));
        }
        return sheets;
    }

    // The base class is built before this member, so the log does not hold what loading the tables
    // wrote.
    support::LogCapture log;
};

TEST_F(Animations, FramesAreRelativeToTheirAnchor) {
    hero().load(kDetailReduced, false);
    const std::vector<AnimateFrame>& frames = hero().getAnimate(RoleState::Running)->frames;
    ASSERT_EQ(frames.size(), 2u);
    // The first move is the anchor itself and later ones are differences: 25 - 10 and 0 - 4.
    // Sprite and attack box subtract the anchor only in x, as in 12 - 10 and 35 - 25, and hq1Pos
    // stays as written.
    EXPECT_EQ(frames[0].move, Vec2(10, 4));
    EXPECT_EQ(frames[0].spritePos, Vec2(2, 7));
    EXPECT_EQ(frames[1].move, Vec2(15, -4));
    EXPECT_EQ(frames[1].attackRect, Rect(10, 0, 8, 0));
    EXPECT_EQ(frames[1].hq1Pos.x, 30);
    EXPECT_EQ(hero().getAnimate(RoleState::Standing), nullptr);
}

TEST_F(Animations, AHigherDetailAddsTheNumberedSheetsUpToTheFirstGap) {
    hero().load(kDetailReduced, true);
    const EntityAnimate* running = hero().getAnimate(RoleState::Running);
    EXPECT_THAT(arrivedSheets(), ElementsAre("hero_min.png"));

    hero().load(kDetailFull, false);  // Must not use up the detail that the real load needs.
    hero().load(kDetailFull, true);
    hero().load(kDetailFull, true);
    EXPECT_THAT(arrivedSheets(), ElementsAre("hero_min.png", "hero0.png", "hero1.png"));
    // The added detail leaves the animation where it was, so pointers to it stay good.
    EXPECT_EQ(hero().getAnimate(RoleState::Running), running);
}

TEST_F(Animations, APreloadWaitsForTheRealLoadWhichTheManagerTracks) {
    TextureLoaderManager& manager = TextureLoaderManager::sharedManager();
    hero().load(kDetailFull, false);
    EXPECT_THAT(arrivedSheets(), ElementsAre());
    EXPECT_FALSE(hero().isLoadComplete(0));
    EXPECT_TRUE(hero().isLoadComplete(EntityDescribe::kAllVariants));

    hero().load(kDetailFull, true);
    SkillLib::getSkillDescWithLoad(1, true);
    // Three are tracked, the hero and both skills. The skills have no sheets and count as complete
    // at once.
    EXPECT_FLOAT_EQ(manager.loadProgress(), 2.0f / 3);
    EXPECT_EQ(arrivedSheets().size(), 2u);
    EXPECT_EQ(manager.loadProgress(), 1);

    manager.unload();
    EXPECT_FALSE(hero().isLoadComplete(0));
    hero().load(kDetailFull, true);
    // Completes the load without a tick from the test.
    hero().finishLoading();
    EXPECT_TRUE(hero().isLoadComplete(0));
    // Leaves no background load running past the end of the test.
    TextureCache::instance().waitForBackgroundLoads();
}

// The benchmarks load the tables for each rig, while the world of the last one is still to be left.
TEST_F(Animations, ATableLoadedAgainLeavesTheWorldNothingFreedToCount) {
    TextureLoaderManager& manager = TextureLoaderManager::sharedManager();
    hero().load(kDetailFull, true);
    // The hero must still be pending here, or the reload would have no unfinished entry to take
    // away.
    ASSERT_LT(manager.loadProgress(), 1);

    files.load<RoleDescLib>("roleDesc", R"({"roleId": 3, "keyName": "hero"})");
    EXPECT_EQ(manager.loadProgress(), 1);  // The skills have no sheets; the hero that had is gone.
    hero().load(kDetailFull, true);
    EXPECT_LT(manager.loadProgress(), 1);
    arrivedSheets();
    manager.unload();
    EXPECT_FALSE(hero().isLoadComplete(0));
}

TEST_F(Animations, FullDetailBringsInSkillsThatNameEachOtherOnce) {
    hero().load(kDetailFull, false);
    EXPECT_THAT(log.lines(), ElementsAre("Animate preload hero 0", "Animate preload a 0", "Animate preload b 0"));
    EXPECT_NE(SkillLib::getSkillDesc(1)->getAnimate(SkillState::Flying), nullptr);
}

TEST_F(Animations, AVariantOutOfRangeIsThePlainOne) {
    // All three fall back to variant 0, so they make one load and one log line.
    for (const int variant : {-2, 3, 1000}) {
        hero().load(kDetailReduced, false, variant);
        EXPECT_NE(hero().getAnimate(RoleState::Running, variant), nullptr);
    }
    RoleDescLib::getRoleDescWithLoad(2, kDetailFull, true);  // It has no key name.
    EXPECT_THAT(log.lines(), ElementsAre("Animate preload hero 0"));
}

}  // namespace
}  // namespace kx
