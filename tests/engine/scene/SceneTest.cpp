/*
 * Checks the scene tree without painting: placement, order of children, touches, actions and the
 * change of scenes. Time moves only through pass(), which runs one frame of the given length, and
 * a change of scene or the release of a removed node takes effect in such a frame. Witness nodes
 * append their events to one string, so a single comparison checks both what happened and in which
 * order.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "tests/support/EmptyStage.h"

namespace kx {
namespace {

/// Writes down what happens to it.
class Witness : public Node {
public:
    Witness(std::string name, std::string& record) : record_(record) { setName(std::move(name)); }

    void onEnter() override { note("+"), Node::onEnter(); }
    void onExit() override { note("-"), Node::onExit(); }
    // Returning true claims the touch, so the end of it comes here too. The hook may remove this
    // very node while the handler is still running.
    bool onTouchBegan(const Touch&) override {
        note("b");
        if (whenTouched) whenTouched();
        return true;
    }
    void onTouchEnded(const Touch&) override { note("e"); }

    std::function<void()> whenTouched;

private:
    void note(const char* event) { record_ += name() + event + " "; }
    // Refers to the fixture's string, which therefore has to outlive the node. Nodes still on
    // stage write to it as teardown empties the stage.
    std::string& record_;
};

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        Director::instance().showScene(scene);
        pass(0);
    }
    ~SceneTest() override { support::emptyStage(); }

    static void pass(float seconds) { Director::instance().frame(seconds, Painting::None); }

    Witness* addTouchable(const char* name, int priority, bool swallows, Node* parent = nullptr) {
        auto* node = make<Witness>(name, record);
        node->setTouchPriority(priority);
        node->setSwallowsTouches(swallows);
        node->setTouchEnabled(true);
        return (parent ? parent : scene.get())->addChild(node);
    }

    // Clears the record first, so notes of entering the stage do not mix with those of the touch.
    std::string tap() {
        record.clear();
        TouchDispatcher::instance().began(0, {});
        TouchDispatcher::instance().ended(0, {});
        return record;
    }

    std::string record;
    Ref<Scene> scene = Scene::create();
};

TEST_F(SceneTest, PlacesChildrenThroughAnchorScaleAndRotation) {
    Node* parent = scene->addChildAt(Node::create(), {100, 100});
    parent->setSize({40, 20});
    parent->setAnchor(kCentre);
    parent->setScale(2);
    // 40 by 20 at scale 2 is 80 by 40, centred on 100,100. Moving the origin to the anchor changes
    // where children count from, not these bounds.
    EXPECT_EQ(parent->worldBounds(), Rect(60, 80, 80, 40));
    parent->setOriginAtAnchor(true);
    EXPECT_EQ(parent->worldBounds(), Rect(60, 80, 80, 40));
    parent->setRotation(90);
    // The child is 10 to the right of the anchor, 20 after scaling. Turned by 90 degrees it lies
    // below, at 100,80, so positive angles turn clockwise.
    const Vec2 turned = parent->addChildAt(Node::create(), {10, 0})->worldPosition();
    EXPECT_NEAR(turned.x, 100, 1e-3);
    EXPECT_NEAR(turned.y, 80, 1e-3);
    parent->setScale(0);
    // A scale of zero cannot be inverted, so the answer has to be no, without a division by zero.
    EXPECT_FALSE(parent->containsWorldPoint({100, 100}));
}

TEST_F(SceneTest, OrdersChildrenByZThenArrival) {
    Node* first = scene->addChild(Node::create(), std::numeric_limits<int>::max());
    Node* second = scene->addChild(Node::create(), 5);
    Node* third = scene->addChild(Node::create(), -1);
    // Now level with the second child, it still comes before it: equals are ordered by when they
    // were added, not by when their z was set.
    first->setZOrder(5);
    EXPECT_THAT(scene->children(), testing::ElementsAre(third, first, second));
}

TEST_F(SceneTest, ASceneComesBackWithItsActionsTouchesAndTimersButNotItsStageObservers) {
    int heard = 0;
    Witness* node = addTouchable("a", 0, true);
    node->run(act::moveBy(2, {100, 0}));
    node->observeOnStage("ping", [&] { heard += 1; });
    node->observe("ping", [&] { heard += 10; });
    pass(1);
    // The fixture's reference keeps the old scene alive off stage. Its action stands still at x =
    // 50 through the five seconds, and the ping reaches only the plain observer, which adds 10.
    Director::instance().showScene(Scene::create());
    pass(0);
    pass(5);
    postNotification("ping");
    EXPECT_EQ(tap(), "");
    EXPECT_EQ(node->x(), 50);
    EXPECT_EQ(heard, 10);

    Director::instance().showScene(scene);
    pass(0);
    pass(1);
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(tap(), "ab ae ");
}

TEST_F(SceneTest, TouchesGoByPriorityThenLatestUntilSwallowed) {
    addTouchable("last", std::numeric_limits<int>::max(), true);
    Witness* window = addTouchable("window", -128, true);
    addTouchable("child", -128, false, window);
    Witness* first = addTouchable("first", std::numeric_limits<int>::min(), false);
    // Lower priorities hear first, and at equal priority the child comes before its parent. The
    // window swallows the touch, so "last" hears nothing, and the end goes to those who took the
    // beginning.
    EXPECT_EQ(tap(), "firstb childb windowb firste childe windowe ");
    // Now behind the swallowing window, this node falls silent as well.
    first->setTouchPriority(0);
    EXPECT_EQ(tap(), "childb windowb childe windowe ");
}

TEST_F(SceneTest, AHandlerMayRemoveItselfAndAddOthersDuringATouch) {
    Witness* doomed = addTouchable("doomed", 1, false);
    Witness* rash = addTouchable("rash", 0, false);
    rash->whenTouched = [&] {
        rash->removeFromParent();
        // The second removal must do nothing, which is why the record holds a single "rash-".
        rash->removeFromParent();
        doomed->removeFromParent();
        addTouchable("new", 2, false);
    };
    const WeakRef<Node> watched = rash;
    pass(0);
    // The node removed before its turn gets no touch, and neither does the one added during it.
    EXPECT_EQ(tap(), "rashb rash- doomed- new+ ");
    // A removed node lives until the next frame, so the handler that removed it can finish.
    EXPECT_TRUE(watched);
    pass(0);
    EXPECT_FALSE(watched);
}

TEST_F(SceneTest, ALongFrameRunsEveryStepOfASequenceExactlyAndItCanRunAgain) {
    Node* node = scene->addChild(Node::create());
    int calls = 0;
    // The steps last 0.3, three times 0.1, and 0.1 seconds, so the ten second frame runs past the
    // end of them all. The three turns of 10 degrees add up to 30, and easing does not change
    // where a move ends.
    const Ref<Action> trip = act::sequence(
        {act::easeSineOut(act::moveBy(0.3f, {30, 0})),
         act::repeat(act::spawn({act::call([&] { ++calls; }), act::rotateBy(0.1f, 10)}), 3), act::fadeTo(0.1f, 7)});
    for (const int round : {1, 2}) {
        node->run(trip);
        pass(0.05f);
        pass(10);
        EXPECT_FLOAT_EQ(node->x(), 30.0f * static_cast<float>(round));
        EXPECT_FLOAT_EQ(node->rotation(), 30.0f * static_cast<float>(round));
        EXPECT_EQ(node->opacity(), 7);
        EXPECT_EQ(calls, 3 * round);
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(SceneTest, ActionsSurviveRemovingTheirNodeAndEndlessInstantsArePaced) {
    int afterRemoval = 0;
    int rounds = 0;
    scene->addChild(Node::create())->run(act::sequence({act::removeSelf(), act::call([&] { ++afterRemoval; })}));
    // An endless loop of instant steps would never leave the frame, so it runs one round for each
    // frame.
    scene->run(act::forever(act::call([&] { ++rounds; })));
    pass(1);
    pass(1);
    EXPECT_EQ(afterRemoval, 1);
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(scene->children().empty());
}

TEST(Director, MapsPixelsUnderBothPolicies) {
    Director& director = Director::instance();
    director.setFrameSize({2400, 1080});
    director.setDesignSize({1136, 640}, FitPolicy::FixedHeight);
    // The height sets the scale, 1080 / 640 = 1.6875, and 2400 / 1.6875 gives 1422 whole points.
    EXPECT_EQ(director.visibleSize(), Size(1422, 640));

    director.setFrameSize({1920, 1440});
    director.setDesignSize({960, 640}, FitPolicy::ShowAll);
    // The smaller scale wins, 2 against 2.25, so 1280 of 1440 rows are used and bars of 80 remain
    // above and below. Pixels count down and points up: row 80 is y = 640, and row 1360 is y = 0.
    EXPECT_EQ(director.pixelToWorld({0, 80}), Vec2(0, 640));
    EXPECT_EQ(director.worldToPixel({960, 0}), Vec2(1920, 1360));
}

}  // namespace
}  // namespace kx
