/*
 * Checks the new player's guide: which stone socket it sends the player to, where its arrow stands
 * and when it keeps out of the way. The fixture starts from a role of rank 0 with no stones set,
 * and shares the role and the bag with the code under test through their global instances. Tests
 * therefore change those two objects and ask the rule again, without passing anything in.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/player/BackpackManager.h"
#include "core/player/RoleProfile.h"
#include "data/LevelTables.h"
#include "tests/client/support/TestData.h"
#include "ui/kit/GameTheme.h"
#include "ui/kit/guide/GuidePointer.h"
#include "ui/kit/guide/GuideRules.h"
#include "ui/kit/guide/NewguideLayer.h"

namespace kx {
namespace {

class GuideTest : public testing::Test {
protected:
    GuideTest() {
        test::loadSamplePack();
        applyTheme();
        role.roleRank = 0;
        role.exp = LevelLib::getInstance()->getMinExp(5);
        role.magicStones.assign(RoleProfile::kBodyPartCount, "");
    }

    RoleProfile& role = currentRole();
    BackpackManager& bag = BackpackManager::getInstance();
};

TEST_F(GuideTest, TheStoneToLookForIsOneThatIsNeitherSetNorInTheBag) {
    bag.addItem("M130001", 1);
    // Socket 1 is skipped because its stone is in the bag. Sockets count from 1 but magicStones
    // from 0, so filling index 1 settles socket 2 and moves the answer on to 3.
    EXPECT_EQ(getMissingStoneSocket(), 2);
    role.magicStones[1] = "M130002";
    EXPECT_EQ(getMissingStoneSocket(), 3);

    // Of the role's own rank: the stones of the rank below do not count.
    role.roleRank = 1;
    role.magicStones.assign(RoleProfile::kBodyPartCount, "");
    EXPECT_EQ(getMissingStoneSocket(), 1);

    role.roleRank = 0;
    // Nothing is set at this point, so it is the bag alone that leaves no socket to name.
    for (int position = 1; position <= RoleProfile::kBodyPartCount; ++position)
        bag.addItem(fmt::format("M13000{}", position), 1);
    EXPECT_EQ(getMissingStoneSocket(), std::nullopt);
}

TEST_F(GuideTest, TheArrowStandsBesideTheHoleWhereItHidesTheLeast) {
    GuidePointer* pointer = GuidePointer::create();
    const Node& arrow = *pointer->nodeNamed("guideArrow");
    struct Case {
        const char* what;
        Rect control;
        GuidePointer::Room hides;
        Vec2 place;
        float degrees;
    };
    const float top = pointer->height();
    // The arrow keeps 60 points from the control's edge, centred on that side: above a control
    // from 300 to 350 it stands at 410. In the second case the control ends 50 below the top, so
    // the arrow would stand 10 beyond it and goes left instead. In the last, only the place on the
    // right lies beyond x 550 and hides 1 instead of 5.
    const Case cases[]{
        {"above, by default", {500, 300, 100, 50}, {}, {550, 410}, 90},
        {"on the left, with no room above", {500, top - 80, 100, 30}, {}, {440, top - 65}, 0},
        {"below, where nothing is hidden",
         {500, 200, 100, 50},
         [](const Rect& place) { return place.y > 150 ? 10.0f : 0.0f; },
         {550, 140},
         -90},
        {"the least hidden, when all hide something",
         {500, 300, 100, 50},
         [](const Rect& place) { return place.x > 550 ? 1.0f : 5.0f; },
         {660, 325},
         180},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // One pointer serves all the cases, so position and rotation must be set anew by every
        // call.
        pointer->pointAt(test.control, 0, test.hides);
        EXPECT_TRUE(arrow.isVisible());
        EXPECT_EQ(arrow.position(), test.place);
        EXPECT_EQ(arrow.rotation(), test.degrees);
        EXPECT_EQ(pointer->hole(), test.control);
    }
}

TEST_F(GuideTest, AGuideOfAnotherScreenLeavesTheTouchesAlone) {
    // Guide 10 speaks first in the city; on the mission screen it has nothing to say or show.
    role.guideId = 10;
    // The layer is created even when the guide belongs elsewhere; it just stays hidden and
    // inactive, and ForceGuide() refuses.
    NewguideLayer* overlay = NewguideLayer::createNewguide(nullptr, GuideMode::Missions);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isStepActive());
    EXPECT_FALSE(overlay->isSpeaking());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(overlay->ForceGuide(-1));
}

}  // namespace
}  // namespace kx
