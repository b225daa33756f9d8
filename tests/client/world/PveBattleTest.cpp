// Waves, the end of a mission, and the switches between worlds.
#include <gmock/gmock.h>

#include "data/WorldTables.h"
#include "tests/client/world/Sandbox.h"
#include "world/battle/Drop.h"

namespace kx {
namespace {

using testing::ElementsAre;

class Mission : public Sandbox {
protected:
    static MonsterDesc bossAt(float x) {
        MonsterDesc placement = dummyAt(x);
        placement.isBoss = true;
        return placement;
    }

    // Returns owning references in a list of their own, so a test can kill monsters while looping
    // and still read them after they have left the battle.
    static std::vector<Ref<MonsterEntity>> monsters() {
        std::vector<Ref<MonsterEntity>> found;
        for (BaseEntity* entity : battle().entities()) {
            if (MonsterEntity* monster = asMonster(entity)) found.emplace_back(monster);
        }
        return found;
    }

    // Strong enough to do visible damage, and marked as a helper so that it is not taken for the
    // local player.
    static FighterInfo* helper(int rid) {
        FighterInfo* fighter = FighterInfo::create();
        fighter->rid = rid;
        fighter->profession = kHeroRole;
        fighter->prop = {.blood = kFullHp, .attack = 400};
        fighter->isHelper = true;
        return fighter;
    }
};

TEST_F(Mission, FightersShareTheDepthOfTheirSide) {
    RoleDescLib::roleDescs.find(kHeroRole)->moveSpeedY = 0;  // Or the helpers would take their first step.
    load(kLevel, GameType::FriendPve, {helper(1), fighter_, helper(2)});
    enter();
    tick();
    std::vector<Vec2> places;
    for (const PlayerEntity* player : battle().players()) places.push_back(player->position());
    // The fighters stand in list order, 65 apart, so the local one, second in the list, gets the
    // middle.
    EXPECT_THAT(places, ElementsAre(Vec2(200, 65), Vec2(200, 130), Vec2(200, 195)));
}

TEST_F(Mission, AWaveAppearsInItsGroupsWithOnlyItsLastBoss) {
    waves()[0].monsters = {bossAt(1000), dummyAt(1100), bossAt(1200), dummyAt(1300), dummyAt(1400)};
    waves()[0].appears = {{2, 0}, {2, 60}};
    begin();
    std::map<float, int> shownAt;
    for (int step = 0; step < 300; ++step, tick()) {
        for (const MonsterEntity* monster : monsters()) {
            // Keeps the first step at which a monster is seen. The key is its x, so the monsters
            // must not move during the count.
            if (monster->isShown) shownAt.try_emplace(monster->x, step);
        }
    }
    const int first = shownAt[1100];
    // The boss at 1000 never shows. The last monster, 1400, appears with 1100 in the first pair,
    // as if it had taken the dropped boss's place. 1200 and 1300 follow 60 ticks later.
    EXPECT_EQ(shownAt, (std::map<float, int>{{1100, first}, {1200, first + 60}, {1300, first + 60}, {1400, first}}));
}

TEST_F(Mission, TheWalkOnCollectsTheDropsAndReachesTheNextWave) {
    // Copies the first wave before it is narrowed, so the second keeps the original monster and
    // right side.
    waves().push_back(waves()[0]);
    waves()[0].rightSide = 1400;
    waves()[0].monsters = {dummyAt(300, 200)};
    waves()[1].leftSide = 1500;
    manager().setPickUp(10, 0, PveMode::Story);
    begin();
    monsters()[0]->setHp(0);
    ASSERT_TRUE(tickUntil([] { return hero().isWalkingOn; }));
    EXPECT_FALSE(battle().isOver());
    // The 10 gold are split between the one monster of each wave, which makes 5 here.
    EXPECT_THAT(console_.pickedUp, ElementsAre(Loot{DropKind::Gold, 5}));
    ASSERT_TRUE(tickUntil([] { return !hero().isWalkingOn; }));
    // The walk ends 200 past the new wave's left side of 1500.
    EXPECT_GE(hero().x, 1700);
}

TEST_F(Mission, TheBossTakesTheRestWithItAndScattersItsLoot) {
    waves()[0].monsters = {dummyAt(900), bossAt(1000)};
    manager().setPickUp(0, 1, PveMode::Seal);
    begin();
    // 700 of 1000 health falls in the band for 2 stars.
    hero().setHp(700);
    const auto all = monsters();
    all[1]->setHp(0);
    EXPECT_TRUE(all[0]->isDead);
    // The battle is already won, so the hero's death may neither change the stars nor bring up a
    // revive offer.
    hero().setHp(0);
    tick(200);
    EXPECT_THAT(console_.events, ElementsAre("knock-out", "2 stars"));
    EXPECT_EQ(count(RoleType::Boss), 1) << "its body stays";
    ASSERT_EQ(battle().drops().size(), 2u);
    for (const Drop* drop : battle().drops()) {
        EXPECT_EQ(drop->state(), Drop::State::OnGround);
        EXPECT_NEAR(drop->position().y, kRow, 20);
    }
}

TEST_F(Mission, IsWonAlsoWhenTheLastMonstersFallTogether) {
    waves()[0].monsters = {dummyAt(900), dummyAt(1000)};
    begin();
    for (MonsterEntity* monster : monsters()) monster->setHp(0);
    tick(100);
    // Two deaths within one tick must still produce a single victory.
    EXPECT_THAT(console_.events, ElementsAre("knock-out", "3 stars"));
}

TEST_F(Mission, WithoutWavesIsWonAtOnce) {
    waves().clear();
    begin();
    tick();
    // With no monster to kill, the victory has to come from the tick itself.
    EXPECT_THAT(console_.events, ElementsAre("knock-out", "3 stars"));
}

TEST_F(Mission, EachSurvivalStageKeepsToItsOwnRightSide) {
    waves()[0].curWaves = 1;
    waves()[0].wavesOnceCounts = {1};
    waves()[0].intervalTime = {30};
    // Copied after the stage settings above, so the second stage inherits its counts and interval
    // and only the number and right side differ.
    waves().push_back(waves()[0]);
    waves()[1].curWaves = 2;
    waves()[1].rightSide = 5000;
    // Survival looks up its own level id, so the ordinary level's row is copied under it.
    PveDescLib::descs.set(kSurvivalLevelId, *PveDescLib::getPveDesc(kLevel)).id = kSurvivalLevelId;
    begin(GameType::Survival);
    EXPECT_EQ(battle().getRightSide(), 3000);
    EXPECT_TRUE(tickUntil([] { return battle().getRightSide() != 3000; }, 300));
    // The loop stops at the first change, so this also rules out any other value in between.
    EXPECT_EQ(battle().getRightSide(), 5000);
}

TEST_F(Mission, AHelperFightsAloneAndIsNotRevived) {
    waves()[0].monsters.push_back(dummyAt(900));
    begin(GameType::FriendPve, {helper(1)});
    // The added monster is second in the list. The hero gets no command here, so only the helper
    // can hurt it.
    const Ref<MonsterEntity> nearer = monsters()[1];
    EXPECT_TRUE(tickUntil([&] { return nearer->hp < kFullHp; }));
    battle().players()[1]->setHp(0);
    EXPECT_TRUE(tickUntil([] { return count(RoleType::OtherPlayer) == 0; }, 100));
    // No revive offer and no defeat: those belong to the local player.
    EXPECT_TRUE(console_.events.empty());
}

TEST_F(Mission, ThatCannotBeBuiltGivesWayToTheCity) {
    // The fallback needs a city that can be built, so it borrows the level's background.
    CityDescLib::descs.set(77, {.cityId = 77, .bgId = PveDescLib::getPveDesc(kLevel)->bgId, .npc = {}});
    currentRole().cityId = 77;
    currentRole().profession = kHeroRole;
    const auto endsInCity = [](int levelId, GameType type, const FighterList& fighters) {
        load(levelId, type, fighters);
        return manager().getCity() && !manager().getBattle();
    };
    EXPECT_TRUE(endsInCity(kLevel + 1, GameType::SinglePve, {fighter_}));
    // A list made up of helpers alone has no local player to build the battle around.
    EXPECT_TRUE(endsInCity(kLevel, GameType::SinglePve, {helper(1)}));
    EXPECT_TRUE(endsInCity(kLevel, static_cast<GameType>(42), {fighter_}));
    // Must come last, since the earlier cases share this fighter and would otherwise fail for the
    // wrong reason.
    fighter_->profession = 55;
    EXPECT_TRUE(endsInCity(kLevel, GameType::SinglePve, {fighter_}));
}

TEST_F(Mission, OnlyTheLastRequestIsCarriedOutAtTheNextUpdate) {
    load(kLevel, GameType::SinglePve, {fighter_});
    enterOnStage();
    manager().enterGame(kLevel, GameType::MultiPve, {fighter_});
    manager().enterGame(kLevel, GameType::Guide, {fighter_});
    // Both requests are only noted. The running battle stays untouched until the next update,
    // where the second has replaced the first.
    EXPECT_EQ(battle().getBattleType(), BattleType::Pve);
    frame(0);
    EXPECT_EQ(battle().getBattleType(), BattleType::Guide);
    EXPECT_FALSE(manager().hasPendingGame());
}

}  // namespace
}  // namespace kx
