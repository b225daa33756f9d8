/*
 * Checks where the pathfinder sends the hero and which mission it names as the source of an item.
 * Areas entered in the current role's missions open cities; `findPath` then picks an NPC of the
 * present city, which the tests read back through `heading`. The item test changes the same
 * mission records step by step, so its order matters.
 */
#include <gtest/gtest.h>

#include "data/ItemTables.h"
#include "data/RoleTables.h"
#include "data/TaskTables.h"
#include "tests/support/CityRig.h"
#include "world/city/ItemSources.h"
#include "world/city/NpcEntity.h"
#include "world/city/PathfindManager.h"

namespace kx {
namespace {

using enum PathfindType;

constexpr int kGate = 100101;
constexpr int kPortal = 100102;
constexpr int kSmith = 100105;
// The first four digits tell the city: this merchant belongs to 1002, the other three to 1001.
constexpr int kHarbourMerchant = 100203;

class Pathfind : public testing::Test, public support::CityRig {
protected:
    Pathfind() { offer(100101); }

    static ObjMission& offer(int areaId, int state = 0) {
        // The whole record is replaced, so fields not named here return to their defaults. The
        // reference points into the role's map, which lets a test change the record afterwards.
        return currentRole().missions[areaId] = {.missionId = areaId, .state = state};
    }
    static int heading() { return city().targetNpc() ? city().targetNpc()->getNpcDesc().npcId : 0; }

    PathfindManager& paths = PathfindManager::getInstance();
};

TEST_F(Pathfind, LeadsToTheNpcTheGateOrThePortal) {
    paths.findPath(Npc, kHarbourMerchant);
    EXPECT_EQ(heading(), 0) << "that city is closed";

    offer(100201);
    const struct {
        PathfindType type;
        int target;
        int npc;
    } kCases[] = {{Npc, kSmith, kSmith},
                  {Npc, kHarbourMerchant, kPortal},
                  {Mission, 1001010, kGate},
                  {Mission, 1002010, kPortal},
                  {TaskGiver, 10010, TaskDescribeLib::getTaskDesc(10010)->receiveNPCId},
                  {TaskTaker, 99, 0},
                  {Mission, 99, 0}};
    for (const auto& [type, target, npc] : kCases) {
        // Clearing the target first keeps the one from the previous row from being read again,
        // which matters for the two unknown ids that expect 0.
        paths.findPath(None);
        paths.findPath(type, target);
        EXPECT_EQ(heading(), npc) << target;
    }
}

TEST_F(Pathfind, WaitsWhileSwitchedOffAndEndsAtItsNpc) {
    paths.findPath(Npc, kSmith);
    paths.switchPathFind(false);
    city().setTargetNpc(nullptr, false);
    // Arriving at another NPC must not end the search, so the smith is the target again once it is
    // switched on.
    paths.findPathEnd(kPortal);
    paths.switchPathFind(true);
    EXPECT_EQ(heading(), kSmith);

    EXPECT_TRUE(tickUntil([&] { return paths.type() == None; }));
    EXPECT_TRUE(city().findNpc(kSmith)->isWithinReach(city().ownRole()->position()));
}

// Without its last digit a mission id gives its area: 1101010 lies in 110101. The order in
// `searchId` decides, with later entries winning. With no missions at all, 1002010 drops out for
// its closed city, leaving 1101010. Once 1001010 can be played it wins over that locked one, until
// `h` of 0 opens 1001011 and level 1 opens 1101010.
TEST_F(Pathfind, PrefersTheLastSourceOfAnItemThatCanBePlayed) {
    ItemLib::descs.find("M110011")->searchId = {1001010, 1001011, 1101010, 1002010};
    currentRole().missions.clear();
    EXPECT_EQ(bestSourceOf("M110011"), 1101010) << "locked, but in no closed city";
    ObjMission& story = offer(100101, 1);
    currentRole().missionsSecond[110101].level = 0;
    EXPECT_EQ(bestSourceOf("M110011"), 1001010);
    story.h = 0;
    EXPECT_EQ(bestSourceOf("M110011"), 1001011);
    currentRole().missionsSecond[110101].level = 1;
    EXPECT_EQ(bestSourceOf("M110011"), 1101010);
    EXPECT_EQ(bestSourceOf("nothing"), -1);
}

}  // namespace
}  // namespace kx
