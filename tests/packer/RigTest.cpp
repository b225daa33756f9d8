// Figures: how key frames become ticks, and ticks the files that the game plays.
#include "PackFixture.h"
#include "packer/rig/Motion.h"

namespace packer {
namespace {

using testing::HasSubstr;
using testing::Not;

// The reader hands back this one text whatever file name it is asked for, so a motion given here
// cannot draw on a second file through use.
rig::Motion motionOf(const std::string& text) {
    return rig::readMotion("test.motion", [&](const std::string&) { return text; });
}

// Positions move in steps of two ticks, advance in single ticks. The last key, at 10, marks the
// end: ten ticks, 0 to 9, are played.
TEST(RigMotion, PosesChangeEachStepWhileTheFigureMovesEachTick) {
    const rig::Animation walk = motionOf(R"(
        joint hand - 0 0
        anim walk step=2
          0 face:calm
          4 hand=40 advance=8 face:cross
          8 in hand=80
          10 hold hand=0)")
                                    .animations.at(0);
    // Tick 2 is half way from 0 to 40, so 20. Tick 6 is half way from 40 to 80, but in starts
    // slowly: a quarter of the way, 50. Hold keeps 80 up to the end, so the closing hand=0 is
    // never seen.
    const double expected[] = {0, 0, 20, 20, 40, 40, 50, 50, 80, 80};
    // Stops the test on a wrong length, as the loop would otherwise read past the expected values.
    ASSERT_EQ(walk.ticks(), std::ssize(expected));
    for (int tick = 0; tick < walk.ticks(); ++tick) {
        EXPECT_EQ(walk.at(tick).pose.joint("hand").x, expected[tick]) << tick;
    }
    // Three quarters of 8, although the pose at this tick is still that of tick 2.
    EXPECT_EQ(walk.at(3).advance, 6);
    // Switches do not blend: the old value stands until the tick of the key that changes it.
    EXPECT_EQ(walk.at(3).pose.switches.at("face"), "calm");
    EXPECT_EQ(walk.at(4).pose.switches.at("face"), "cross");
}

TEST(RigPose, JointsFollowTheirParentsAndLimbsKeepTheirLength) {
    // The pose adds to the resting place: the hip goes to (5, -50) and turns by 90 degrees, which
    // swings the head's offset (0, -30) round to (30, 0), hence (35, -50).
    const rig::Motion motion = motionOf("joint hip - 0 -50\njoint head hip 0 -30\npose bow hip=5,0,90");
    const rig::Point head = rig::place(motion.skeleton, motion.poses.at("bow")).at("head").origin();
    EXPECT_NEAR(head.x, 35, 1e-9);
    EXPECT_NEAR(head.y, -50, 1e-9);

    // Two bones of 50 span 60: half the span is 30, so the joint stands off by 40, the sign
    // choosing the side. A span of 200 is out of reach, and the limb lies straight.
    EXPECT_DOUBLE_EQ(rig::middleJoint({0, 0}, {60, 0}, 100, 1).y, 40);
    EXPECT_DOUBLE_EQ(rig::middleJoint({0, 0}, {60, 0}, 100, -1).y, -40);
    EXPECT_DOUBLE_EQ(rig::middleJoint({0, 0}, {200, 0}, 100, 1).y, 0);
}

class Rig : public PackFixture {
protected:
    // The move is a pattern for like and is not written out as an animation itself. Its skill=1
    // marks the tick of the hit; the manifest's blow=7 comes in through $blow.
    static constexpr const char* kMotion = R"(
        joint body - 0 0
        hull -10,10,0,30
        move poke
          0 body=0
          2 hold skill=1 reach=0,25,5,15
          5 hold advance=10 fx:on
          6 hold
        anim standing
          0 body=0
          4 hold
        anim normalAttack1 like=poke skill=$blow)";

    Rig() {
        write("zoo/zoo.manifest", "figure post rig=post.rig motion=post.motion in=role scale=2 blow=7 city=standing");
        write("zoo/post.motion", kMotion);
        write("zoo/post.rig", R"svg(<svg>
            <rect joint="body" x="-10" y="-30" width="30" height="30" stroke="none" fill="shade(#808080)"/>
            <rect when="fx:on" layer="front" x="20" y="-20" width="10" height="10" stroke="none"/></svg>)svg");
    }
};

TEST_F(Rig, BakesFramesBoxesAndEvents) {
    build();
    // The attack comes first in the written list, though it is declared after standing.
    const Json::Value attack = json("anim/role/post/post.json")[0];
    ASSERT_EQ(attack["name"], "normalAttack1");
    const Json::Value& frames = attack["data"];
    ASSERT_EQ(frames.size(), 4u);

    // A skill fires on every tick of its frame, so that frame must be split from its like.
    const int lasts[] = {2, 1, 2, 1}, events[] = {0, 7, 0, 0};
    // The six ticks fall into 0-1, 2, 3-4 and 5. Ticks 2 to 4 look alike, but one frame of three
    // ticks would fire skill 7 three times.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frames[i]["last"].asInt(), lasts[i]) << i;
        EXPECT_EQ(frames[i]["event"].asInt(), events[i]) << i;
        EXPECT_EQ(frames[i]["spriteId"], frames[0]["spriteId"]);
    }
    // Reach runs from 0 to 25 across and starts at 5 in height; the scale of 2 makes that 50 and
    // 10.
    EXPECT_EQ(frames[1]["attack_w"].asInt(), 50);
    EXPECT_EQ(frames[1]["attack_y"].asInt(), 10);

    // Advance moves everything by 10 before scaling. The body picture's centre is at 5, so (5 +
    // 10) * 2 = 30; the effect's is at 25, giving 70; the hull's left edge, -10, lands on 0.
    const std::map<std::string, int> afterTheStep{{"new_pos_x", 20}, {"spriteX", 30}, {"spriteY", 30}, {"effectX", 70},
                                                  {"effectY", 30},   {"body_x", 0},   {"body_h", 60}};
    for (const auto& [key, value] : afterTheStep) EXPECT_EQ(frames[3][key].asDouble(), value) << key;

    const std::string effect = frames[3]["effectId"].asString();
    EXPECT_THAT(readFile(pack_ / "anim/role/post/post0.plist"), HasSubstr(effect));
    EXPECT_THAT(readFile(pack_ / "anim/role/post/post_min.plist"),
                testing::AllOf(HasSubstr(frames[0]["spriteId"].asString()), Not(HasSubstr(effect))));
}

TEST_F(Rig, RemakesAFigureAndItsStillsWhenAFileItUsesChanges) {
    // The figure reaches the shared file through use alone, so the second build has to follow that
    // link to notice the change.
    write("zoo/post.motion", "use shared.motion");
    write("zoo/shared.motion", std::string(kMotion) + "\npose lean body=0");
    write("zoo/stills.manifest", "folder pics\nbust 40 still post pose=lean view=0,-15,40");
    build();
    const std::string bust = readFile(pack_ / "pics/bust.png");

    write("zoo/shared.motion", std::string(kMotion) + "\npose lean body=0,0,30\nanim death\n0\n1");
    build();
    EXPECT_NE(readFile(pack_ / "pics/bust.png"), bust);
    // Standing, normalAttack1 and the new death; the move and the pose do not count.
    EXPECT_EQ(json("anim/role/post/post.json").size(), 3u);
}

TEST_F(Rig, NamesItsMistakes) {
    // The last motion is sound in itself and fails against the drawing, whose rect hangs on a
    // joint that it does not declare. In every case the manifest line that asked for the figure is
    // named as well.
    const std::pair<const char*, const char*> cases[] = {
        {"anim a\n0 paw=1\n1", "post.motion:2: no joint paw"},
        {"anim a\n0\n3\n2", "post.motion:4: ticks must rise"},
        {"anim a\n0", "needs a first and a last key"},
        {"anim a like=$missing", "no value for $missing"},
        {"use post.motion", "uses itself"},
        {"anim a\n0\n1", "unknown joint: body"},
    };
    for (const auto& [motion, message] : cases) {
        write("zoo/post.motion", motion);
        EXPECT_THAT(mistake(), testing::AllOf(HasSubstr("zoo.manifest:1"), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace packer
