/*
 * Checks how a fighter is put together from server data, from stat sources and from the player's
 * own profile, and which marker an NPC shows for its tasks. Table rows are written first, because
 * the factories look up cards, stones and sets by id while they build. Ids without a row must be
 * tolerated and add nothing.
 */
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "data/JsonUtil.h"
#include "data/TaskTables.h"
#include "tests/client/world/Sandbox.h"
#include "world/render/CityRenders.h"

namespace kx {
namespace {

using Fighters = Sandbox;

TEST_F(Fighters, FromTheServerKeepEmptySlotsAndPairTheRest) {
    giveCard(0).mpFall = 10;
    giveCard(5).lossMp = 5;
    giveCard(4).shape = kBomb;
    const FighterInfo* fighter = FighterInfo::createWithJson(*JsonUtil::parseJson(R"({
        "r": 3, "n": "Mira", "t": 2, "f": 9, "gid": 2, "bl": 100, "at": 10,
        "sku": [{"id": "test0"}, {"id": "test0"}, null, {"id": "unknown"}, {"id": "test4"}, {"id": "test5"}, null]})"));
    EXPECT_EQ(fighter->camp, Camp::Monsters);
    EXPECT_EQ(fighter->suit, 0);
    EXPECT_EQ(fighter->getFightValue(), 30);
    // Slot 0 pairs with slot 5, so its cost is 10 + 5. Slot 1 holds the same card but its partner,
    // slot 6, is empty, so it stays at 10. The pairing must therefore not write to the shared card
    // row.
    EXPECT_EQ(fighter->battleCard(0)->mpFall, 15);
    EXPECT_EQ(fighter->battleCard(1)->mpFall, 10);
    // Covers indices out of range, an empty slot and an unknown card, which all give null.
    for (const int slot : {-1, 2, 3, 9}) EXPECT_EQ(fighter->battleCard(slot), nullptr) << slot;
    EXPECT_EQ(fighter->morphRoleId, kBomb);
    EXPECT_EQ(fighter->rageState, RoleState::Special1);
}

TEST_F(Fighters, FateSetsPayForEveryEvenNumberOfPieces) {
    CoverSetDesc& set = CoverSetLib::descs.set(77, {});
    set.equips = {"star"};
    set.bonuses = {{2, {.attack = 10}}, {4, {.attack = 100}}};
    FateDesc& fate = FateLib::descs.set("star", {});
    fate.coverSet = 77;
    fate.base.attack = 1;
    // Each piece adds 1 attack, and each threshold reached adds its bonus: 3 pieces give 3 + 10, 4
    // give 4 + 10 + 100, and 11 give 11 + 110.
    for (const auto& [pieces, attack] : {std::pair{1, 1}, {3, 13}, {4, 114}, {11, 121}}) {
        StatSources sources{.profession = kHeroRole,
                            .magicStones = {"", "unknown"},
                            .weaponId = 999,
                            .spiritLevel = 1,
                            .spiritRank = 999};
        sources.fateCells.assign(pieces, {"star", 0});
        sources.fateCells.emplace_back();
        EXPECT_EQ(RoleProperty::create(sources)->prop.attack, attack) << pieces;
    }
}

TEST_F(Fighters, FromTheProfileAddUpWhatItWearsAndCanBePreviewed) {
    MagicStoneDeslib::descs.set("ruby", {}).prop.blood = 500;
    currentRole().profession = kHeroRole;
    // Slots without a usable card, such as -1 or 12, must not stop the fighter from being built.
    currentRole().skillSlots = {0, -1, 12};
    currentRole().wornEquips = {0, 12};
    FighterInfo* fighter = FighterInfo::createWithRole(currentRole());
    const int before = fighter->getFightValue();
    // The sources are the fighter's own copy, so a stone can be tried on without touching the
    // profile. Nothing changes until updateProp() adds them up again.
    fighter->roleProperty->sources.magicStones = {"ruby"};
    fighter->updateProp();
    // Blood counts a tenth towards the fight value: 500 / 10 = 50.
    EXPECT_EQ(fighter->getFightValue(), before + 50);
    EXPECT_TRUE(currentRole().magicStones.empty());
}

TEST(TaskMarker, ShowsTheMostPressingTaskOfAnNpc) {
    for (const int kind : {TaskKind::kMain, TaskKind::kSide}) {
        TaskDescribe& task = TaskDescribeLib::taskDescs.set(kind, {});
        task.type = kind;
        task.receiveNPCId = 1;
        task.completeNPCId = 2;
    }
    // The main task wins although it comes second in the list.
    EXPECT_EQ(taskMarkerOf(1, {{.taskId = 2, .state = -1}, {.taskId = 1, .state = -1}}), TaskMarker::MainOffered);
    EXPECT_EQ(taskMarkerOf(2, {{.taskId = 1, .state = -1}}), TaskMarker::None);
    EXPECT_EQ(taskMarkerOf(2, {{.taskId = 1, .state = 4}}), TaskMarker::Running);
    // A finished side task outranks a running main one.
    EXPECT_EQ(taskMarkerOf(2, {{.taskId = 1, .state = 0}, {.taskId = 2, .state = -3}}), TaskMarker::SideFinished);
    EXPECT_EQ(taskMarkerOf(1, {{.taskId = 1, .state = -3}}), TaskMarker::None);
}

}  // namespace
}  // namespace kx
