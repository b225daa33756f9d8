/*
 * Runs monsters on one shared AI row and checks when they hunt, cast, answer a hit or explode. The
 * fixture fills the row, a test adjusts it before begin(), and only then places monsters that
 * refer to it by id.
 */
#include "tests/client/world/Sandbox.h"

namespace kx {
namespace {

class MonsterAi : public Sandbox {
protected:
    MonsterAi() {
        ai().isActivation = true;
        ai().attackDisX = 100;
        ai().leaveAttackDisX = 200;
        ai().attackVec = {{RoleCommand::Attack, 1}, {RoleCommand::Stand, 20}};
    }

    static MonsterEntity& thinkerAt(float x, int roleId = kDummy) {
        MonsterDesc placement = dummyAt(x, 180);
        placement.roleId = roleId;
        placement.aiId = kAi;
        return place(placement);
    }
};

TEST_F(MonsterAi, HuntsOnlyOnceAnEnemyComesNear) {
    ai().isActivation = false;
    ai().hatredDis = 100;
    begin();
    const MonsterEntity& monster = thinkerAt(2500);
    tick(30);
    EXPECT_FALSE(monster.isAggro);
    hero().setPosition(monster.position());
    EXPECT_TRUE(tickUntil([] { return hero().hp < kFullHp; }, 3000));
}

TEST_F(MonsterAi, ASkillWaitsForItsIntervalAndItsReach) {
    // With no plain attacks left, only the skill can make the monster busy.
    ai().attackVec.clear();
    ai().skillCast = {40, 1};
    ai().skillDisX = {2000};
    ai().skillDisY = {200};
    begin();
    const int born = battle().frame();
    const MonsterEntity& monster = thinkerAt(1000);
    ASSERT_TRUE(tickUntil([&] { return monster.isBusy; }));
    EXPECT_EQ(battle().frame() - born, 40);
    EXPECT_EQ(monster.state, RoleState::Skill1);
    EXPECT_TRUE(monster.getSuperArmor());
}

TEST_F(MonsterAi, TheHighestPhaseAtOrAboveItsHealthAnswersAHit) {
    // A phase counts while health is at or below its number. Of 1000 health, 300 damage leaves
    // 70%, above both phases. Another 500 leaves 20%, below both, and the higher one, 60, answers
    // with Skill1.
    ai().pm = {{30, {{RoleState::Injured, RoleCommand::Attack}}}, {60, {{RoleState::Injured, RoleCommand::Skill1}}}};
    begin();
    MonsterEntity& monster = thinkerAt(2500);
    for (const auto& [damage, answers] : {std::pair{300, false}, {500, true}}) {
        monster.attacked(damage, true, skill(kBlow));
        tick(kAnimationTicks + 1);
        EXPECT_EQ(monster.state == RoleState::Skill1, answers);
    }
}

TEST_F(MonsterAi, ABombBurstsWhenItsFuseHasBurnt) {
    ai().skillCast = {30};
    begin();
    // The reference keeps the bomb readable after it has died and left the battle.
    const Ref<MonsterEntity> bomb = &thinkerAt(2500, kBomb);
    tick(29);
    EXPECT_FALSE(bomb->isBusy);
    tick(2 + kAnimationTicks);
    EXPECT_FALSE(bomb->isAlive);
}

TEST_F(MonsterAi, StandsWithoutItsRow) {
    AiLib::aiDescs.erase(kAi);
    begin();
    const MonsterEntity& monster = thinkerAt(1000);
    const MonsterEntity& bomb = thinkerAt(1200, kBomb);
    tick(100);
    EXPECT_EQ(monster.x, 1000);
    EXPECT_TRUE(bomb.isAlive);
}

}  // namespace
}  // namespace kx
