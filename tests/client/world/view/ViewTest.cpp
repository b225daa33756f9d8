/*
 * Checks the camera's following, the life of effects and their sheets, and the shake action. The
 * camera is tested as a plain function of numbers, while the fixture gives the other tests a shown
 * scene and the shared effect manager. Those tests advance by whole frames, since effects and
 * actions progress only then.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "tests/client/support/TestData.h"
#include "world/view/BackgroundEntity.h"
#include "world/view/EffectManager.h"
#include "world/view/SceneActions.h"

namespace kx {
namespace {

class ViewTest : public testing::Test {
protected:
    ViewTest() {
        test::mountSamplePack();
        Director::instance().showScene(scene);
        pass(1);
    }

    static void pass(int ticks) {
        while (ticks-- > 0) Director::instance().frame(0.0334f, Painting::None);
    }

    Ref<Scene> scene = Scene::create();
    EffectManager& effects = EffectManager::getInstance();
};

// The view is 1000 wide in a world from 0 to 4000. A role at 1600 asks for a left edge of 1100,
// but one step moves it by 15 at most, to 1015. At 2500 the edge jumps to 1700, to keep the role
// 800 from it; the last two cases stop at the world's ends, 0 and 3000.
TEST(Camera, FollowsGentlyButKeepsTheRoleOffTheEdges) {
    const struct {
        float left, roleX, expected;
    } cases[]{
        {1000, 1500, 1000}, {1000, 1510, 1010}, {1000, 1600, 1015}, {1000, 2500, 1700},
        {1000, 900, 700},   {10, 300, 0},       {2990, 3790, 3000},
    };
    for (const auto& [left, roleX, expected] : cases) {
        EXPECT_EQ(followingLeftEdge({left, 1000, 0, 4000, roleX}), expected) << "role at " << roleX;
    }
}

TEST_F(ViewTest, AnEffectEndsAfterItsLoopsEvenWhenItIsMissing) {
    std::vector<std::string> ended;
    for (const char* name : {"hit1_1", "no_such_effect"}) {
        scene->addChild(effects.getAnimEffect(name, 2))->setCallBack([&ended, name] { ended.emplace_back(name); });
    }
    // After exactly two loops only the missing effect has ended; the real one needs one more tick.
    pass(2 * effects.frameCount("hit1_1"));
    EXPECT_THAT(ended, testing::ElementsAre("no_such_effect"));
    pass(1);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(ViewTest, ASheetGoesWhenItsLastEffectHasGoneAndAnotherIsAskedFor) {
    const auto isLoaded = [] { return FrameCache::instance().hasSheet("anim/effect/hit1_1/hit1_1.plist"); };
    Ref<EffectAnim> kept = effects.getAnimEffect("hit1_1", 1);
    effects.getAnimEffect("hit1_1", 1);
    pass(1);
    effects.getAnimEffect("hit2_1", 1);
    EXPECT_TRUE(isLoaded());
    // Dropping the last reference unloads nothing by itself: the next request for another effect
    // does.
    kept = nullptr;
    EXPECT_TRUE(isLoaded());
    effects.getAnimEffect("hit2_1", 1);
    EXPECT_FALSE(isLoaded());
}

TEST_F(ViewTest, AShakeLeavesOnlyWhatOthersMoved) {
    Node* node = scene->addChild(Node::create());
    node->run(ShakeAction::create(0.5f, 0.1f, 20));
    pass(5);
    EXPECT_NE(node->position(), Vec2());
    // The shake must take back its own offset, not restore the old position, or this move would be
    // lost.
    node->setX(node->x() + 100);
    pass(15);
    EXPECT_NEAR(node->x(), 100, 1e-3);
    EXPECT_NEAR(node->y(), 0, 1e-3);
}

}  // namespace
}  // namespace kx
