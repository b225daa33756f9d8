/*
 * Checks how the city takes in and passes on movement. The joystick rounds an offset to a
 * direction, `CityRecorder` packs the hero's frames into batches of commands, and the `City` tests
 * feed in packets of other players. Those packets enter through `receive`, ticks play their
 * commands, and the lists of roles and entities show the result.
 */
#include <gtest/gtest.h>

#include "engine/io/Settings.h"
#include "tests/support/CityRig.h"
#include "world/city/CityCtrls.h"
#include "world/city/PetEntity.h"
#include "world/control/Joystick.h"

namespace kx {
namespace {

using enum NetworkCityCmdEnum;
using Batch = std::vector<NetworkCityCommand>;

constexpr CityPacketCommand kPause{0, 5};
constexpr CityPacketCommand kLeave{2, 0};

// The border between straight and diagonal lies at 22.5 degrees, whose tangent is about 0.414: 41
// to 100 is still straight, 42 is diagonal. The pair at (-100, 1) and (-100, -1) tests both sides
// of the point where the angle jumps from 180 to -180 degrees.
TEST(Joystick, GivesTheNearestOfEightDirections) {
    const std::pair<Vec2, Vec2> kCases[] = {{{0, 0}, {0, 0}},     {{300, 0}, {1, 0}},    {{100, 41}, {1, 0}},
                                            {{100, 42}, {1, 1}},  {{100, -41}, {1, 0}},  {{100, -42}, {1, -1}},
                                            {{-100, 1}, {-1, 0}}, {{-100, -1}, {-1, 0}}, {{1, -90}, {0, -1}}};
    for (const auto& [offset, direction] : kCases) {
        EXPECT_EQ(Joystick::directionOf(offset), direction) << offset.x << "," << offset.y;
    }
}

TEST(CityRecorder, TellsRestsInRunsAndAWalkAsItsLastPoint) {
    std::vector<Batch> sent;
    CityRecorder recorder([&](const Batch& batch) { sent.push_back(batch); });
    int frame = 0;
    while (frame < 120) recorder.stand(++frame);
    // Forty steps become one command with the last point. Fractions are cut off, and x is
    // multiplied by 1000 before y is added: (700.9, 120.5) gives 700120.
    for (int x = 310; x <= 700; x += 10) recorder.move({x + 0.9f, 120.5f}, ++frame);
    EXPECT_TRUE(sent.empty());

    recorder.stand(++frame);
    recorder.levelUp(8, frame);
    recorder.leave(frame);
    // The 120 frames at rest split into runs of 50, 50 and 20. The stand that ends the walk sends
    // the first batch but belongs to the second, which leaving sends at once.
    EXPECT_EQ(sent, (std::vector<Batch>{{{Stand, 50}, {Stand, 50}, {Stand, 20}, {Move, 700120}},
                                        {{Stand, 1}, {LevelUp, 8}, {Stand, 0}, {Leave, 0}}}));
}

TEST(CityRecorder, SendsTenCommandsWithoutWaiting) {
    std::vector<Batch> sent;
    CityRecorder recorder([&](const Batch& batch) { sent.push_back(batch); });
    // Resting on odd frames and walking on even ones prevents merging, so ten frames yield ten
    // commands. The eleventh isn't part of the batch.
    for (int frame = 1; frame <= 11; ++frame) frame % 2 ? recorder.stand(frame) : recorder.move({frame, 50}, frame);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 10u);
}

class City : public testing::Test, public support::CityRig {
protected:
    static std::vector<int> otherIds() {
        std::vector<int> ids;
        for (const CityRoleEntity* role : city().otherRoles()) ids.push_back(role->cityRoleId);
        return ids;
    }
};

TEST_F(City, NoCommandStallsAnotherPlayer) {
    constexpr int kEndless = 500000000;
    // An enormous wait, odd values and a point far away come before an ordinary move. The role
    // must get past all of them and still reach (600, 60).
    receive({walker(1, {{0, 0}, {0, kEndless}, {1, -7}, {3, 9}, moveTo({400000, 999}), moveTo({600, 60})})});
    const Ref<CityRoleEntity> role = city().otherRoles().at(0);
    EXPECT_TRUE(tickUntil([&] { return role->x > 2000; }));
    EXPECT_TRUE(tickUntil([&] { return stepTowards({600, 60}, role->position()) == RoleCommand::Stand; }));
    // Without new commands the role stays for exactly `kPatienceTicks` and is gone one tick later.
    // The `Ref` above keeps it valid after that.
    tick(NetworkRoleCityCtrl::kPatienceTicks);
    EXPECT_EQ(otherIds(), std::vector{1});
    tick();
    EXPECT_TRUE(otherIds().empty());
}

TEST_F(City, LooksThatTheTablesLackAreLeftOut) {
    std::vector<CityPacket> packets(3, walker(1, {kPause}));
    packets[0].spiritRank = packets[0].titleId = packets[0].fashionId = 255;
    // The bytes form no valid UTF-8, and the ending has characters with a meaning in format
    // strings. The ten painted frames below put the name through drawing too.
    packets[0].roleName = std::string(250, '\xF4') + "%n{}";
    packets[1].roleId = 2, packets[1].profession = 0;
    packets[2].roleId = 3, packets[2].profession = 101;  // A monster.
    receive(packets);
    for (int i = 0; i < 10; ++i) frame(kWorldStepSeconds, Painting::WithoutRasterising);
    ASSERT_EQ(otherIds(), std::vector{1});
    EXPECT_EQ(city().otherRoles()[0]->pet(), nullptr);
}

TEST_F(City, ALeaveOvertakesTheMovesAndTakesThePet) {
    tick();
    const size_t before = city().entities().size();
    CityPacket packet = walker(1, {moveTo({2000, 100})});
    packet.spiritRank = 2;
    receive({packet, packet});
    tick(5);
    // The same packet twice adds one player and one pet, not two of each.
    EXPECT_EQ(city().entities().size(), before + 2);

    // Two ticks are too short for the walk to x 300, so the leave can't have waited for it. The
    // new spirit rank in the same packet must not leave a pet behind either.
    packet.commands = {moveTo({300, 100}), kLeave};
    packet.spiritRank = 3;
    receive({packet});
    tick(2);
    EXPECT_EQ(city().entities().size(), before);
}

TEST_F(City, TheSettingLimitsThePlayersAndCountsTheHero) {
    Settings::setInt("Fore_Game_Players", 4);
    receive({walker(1, {kPause}), walker(2, {kPause}), walker(3, {kPause}), walker(4, {kPause})});
    // A limit of 4 includes the hero, so the fourth of the others stays out. Lowering it to 2
    // leaves room for one, and the last that was admitted is kept.
    EXPECT_EQ(otherIds(), (std::vector{1, 2, 3}));
    Settings::setInt("Fore_Game_Players", 2);
    tick();
    EXPECT_EQ(otherIds(), std::vector{3});
    // The changed limit must not reach other tests. The checks above are `EXPECT`s, so this line
    // runs even when one fails.
    Settings::reload();
}

}  // namespace
}  // namespace kx
