// Moving, striking and being struck.
#include <gmock/gmock.h>

#include "tests/client/world/Sandbox.h"
#include "world/entity/SkillEntity.h"
#include "world/entity/TrapEntity.h"

namespace kx {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

/// One blow of 100 attack on no defense, critical or not.
const auto kOneBlow = AllOf(Ge(95), Le(157));

// Distances follow from the figures of `Sandbox`: the hero starts at x 500 with an attack box 100
// wide, and each body spans its x from -20 to +20.
class Roles : public Sandbox {
protected:
    /// The states that a role passes through until it stands again or is gone.
    static std::vector<int> statesOf(const Ref<RoleEntity>& role) {
        // A state is noted only when it differs from the last one noted, so a long stay counts
        // once while a later return shows up again. The `Ref` keeps the role readable after the
        // battle has dropped it, which `isAlive` and the final state need.
        std::vector<int> states;
        tickUntil([&] {
            if (states.empty() || states.back() != role->state) states.push_back(role->state);
            return role->state == RoleState::Standing || !role->isAlive;
        });
        return states;
    }
};

TEST_F(Roles, TheJoystickMovesInEightDirectionsWithinTheGround) {
    begin();
    for (const int dx : {-1, 0, 1}) {
        for (const int dy : {-1, 0, 1}) {
            // Starting from the same point each time keeps the steps from adding up. A diagonal
            // isn't shortened: direction (1, 1) leads to (510, 105), the full 10 and 5 of
            // `moveSpeedX` and `moveSpeedY`.
            hero().setPosition({500, kRow});
            console_.joystick = {dx, dy};
            tick();
            EXPECT_EQ(hero().position(), Vec2(500 + 10 * dx, kRow + 5.0 * dy));
            EXPECT_EQ(hero().state, dx || dy ? RoleState::Running : RoleState::Standing);
        }
    }
    // The loop ends at (510, 105). Sixty ticks could carry the hero 600 in x and 300 in y, so both
    // bounds must stop him; the 40 is the `canWalkBottom` that `Sandbox` sets.
    console_.joystick = {-1, -1};
    tick(60);
    EXPECT_EQ(hero().position(), Vec2(200, 40));
    EXPECT_TRUE(hero().isFaceLeft);
}

TEST_F(Roles, TapsChainTheComboUntilItLapses) {
    begin();
    std::vector<int> steps;
    console_.tap(RoleCommand::Attack);
    for (int step = 0; step < 4; ++step) {
        tick(2);
        steps.push_back(hero().state);
        // This tap comes two ticks into a blow that lasts six, so it has to be remembered until
        // the blow ends. The fourth round adds none, which lets the combo rest at 31.
        if (step < 3) console_.tap(RoleCommand::Attack);
        tick(kAnimationTicks - 2);
    }
    EXPECT_THAT(steps, ElementsAre(31, 32, 33, 31));

    // After 31, a pause of 9 ticks still continues with 32. After that 32, a pause of 10 starts
    // over at 31, where an unbroken chain would give 33.
    for (const auto& [pause, state] : {std::pair{9, 32}, {10, 31}}) {
        tick(pause);
        console_.tap(RoleCommand::Attack);
        tick();
        EXPECT_EQ(hero().state, state) << "after " << pause;
        tick(kAnimationTicks - 1);
    }
}

// The box ends at 600. A body at 621 begins at 601 and is missed, one at 450 is behind the hero,
// and in depth 15 is still a hit while 16 is not.
TEST_F(Roles, ABlowStrikesWhatStandsAheadInItsRow) {
    begin();
    const MonsterEntity& atTheEdge = place(dummyAt(600, kRow + 15));
    const MonsterEntity* const spared[] = {&place(dummyAt(600, kRow + 16)), &place(dummyAt(621)), &place(dummyAt(450))};
    perform(RoleCommand::Attack);
    EXPECT_THAT(kFullHp - atTheEdge.hp, kOneBlow);
    for (const MonsterEntity* monster : spared) EXPECT_EQ(monster->hp, kFullHp);
    EXPECT_EQ(hero().comboHits, 1);
    EXPECT_EQ(hero().getAnger(), 3);
}

// The frame that fires the blow is held during the stop, so it must not fire again on the held
// ticks. A recovery of 3 lengthens the action by two ticks, from 6 to 8.
TEST_F(Roles, AHitStopHoldsTheAttackerWithoutRepeatingTheBlow) {
    skill(kBlow).attackerHitRecover = 3;
    begin();
    place(dummyAt(550));
    const int start = battle().frame();
    perform(RoleCommand::Attack);
    EXPECT_EQ(battle().frame() - start, kAnimationTicks + 2);
    EXPECT_EQ(hero().comboHits, 1);
}

TEST_F(Roles, TheLaunchedFlyLieAndGetUpOrDie) {
    skill(kBlow).hurtType = HurtType::StrikeOut;
    begin();
    const Ref<RoleEntity> monster = &place(dummyAt(550));
    monster->attacked(1, true, skill(kBlow));
    EXPECT_THAT(statesOf(monster), ElementsAre(6, 5, 7, 0));
    EXPECT_GT(monster->x, 600);
    EXPECT_EQ(monster->z, 0);

    // The second blow is deadly: the monster still flies and lands, but then 8 takes the place of
    // getting up. The one monster that is left is the level's own, at 2700.
    monster->attacked(kFullHp, true, skill(kBlow));
    EXPECT_THAT(statesOf(monster), ElementsAre(6, 5, 8));
    EXPECT_EQ(count(RoleType::Monster), 1);
}

TEST_F(Roles, AFlinchSlidesBackAndTheShakeLeavesNoTrace) {
    skill(kBlow).hitSpeedX = 4;
    skill(kBlow).hitSpeedA = 1;
    skill(kBlow).attackedHitRecover = 4;
    begin();
    MonsterEntity& monster = place(dummyAt(550));
    monster.attacked(1, true, skill(kBlow));
    tick(30);
    // The speed starts at 4 and loses 1 per tick, and a recovery of 4 gives three steps: 4 + 3 + 2
    // = 9. The exact x would also reveal an offset left by the shake.
    EXPECT_EQ(monster.x, 550 + 4 + 3 + 2);
}

TEST_F(Roles, ThePlayerDropsOutOfAJuggleAtTheTenthHit) {
    skill(kBlow).hurtType = HurtType::StrikeOut;
    skill(kBlow).attackOnAir = 1;
    begin();
    // Hit 0 launches the hero and hits 1 to 10 find him in the air. The flag is checked before
    // each blow, so it must still be down after nine hits in the air and up after the tenth.
    for (int hit = 0; hit <= 10; ++hit) {
        EXPECT_FALSE(hero().isForcedToGround);
        hero().attacked(1, true, skill(kBlow));
        tick(2);
    }
    EXPECT_TRUE(hero().isForcedToGround);
}

TEST_F(Roles, AStateWithoutAnAnimationEndsAtOnce) {
    // The figure's file has `attackMethod1` but no animation for index 4. A state that waited for
    // its animation to end would keep the hero busy forever.
    giveCard(0).index = 4;
    begin();
    console_.tap(RoleCommand::Skill1);
    tick(2);
    EXPECT_FALSE(hero().isBusy);
}

// Sixty frames at 15 would carry the bolt 900 units, past both monsters. It bursts at the near one
// instead, which spares the far one and ends the flight within 40 ticks, and the hit counts
// towards the hero's combo.
TEST_F(Roles, AProjectileFliesHitsForItsOwnerAndBursts) {
    giveCard(0);
    skill(kSpell).type = SkillType::Fly;
    skill(kSpell).hasEffectState = 2;
    skill(kSpell).skillAddOn.flyType = FlyType::ByFrame;
    skill(kSpell).skillAddOn.flyFrame = 60;
    skill(kSpell).skillAddOn.flySpeedX = 15;
    begin();
    const MonsterEntity& near = place(dummyAt(900));
    const MonsterEntity& far = place(dummyAt(1200));
    perform(RoleCommand::Skill1);
    EXPECT_EQ(count(RoleType::Skill), 1);
    EXPECT_TRUE(tickUntil([] { return count(RoleType::Skill) == 0; }, 40));
    EXPECT_THAT(kFullHp - near.hp, kOneBlow);
    EXPECT_EQ(far.hp, kFullHp);
    EXPECT_EQ(hero().comboHits, 1);
}

TEST_F(Roles, SpecialSkillsPlaceTheirObjectsDespiteShortLists) {
    skill(kSpell).skillAddOn.offsetXArr = {50, 100};
    skill(kSpell).skillAddOn.offsetYArr = {10};
    skill(kSpell).skillAddOn.delayArr = {9, 9};
    begin();
    hero().isFaceLeft = true;
    const auto cast = [](SkillType type) {
        // New objects are found by their index, from the old size onwards. That holds only while
        // nothing leaves the list during the tick.
        const size_t before = battle().entities().size();
        skill(kSpell).type = type;
        battle().processSkill(hero(), &skill(kSpell), 0);
        tick();
        std::vector<Vec2> places;
        for (size_t index = before; index < battle().entities().size(); ++index)
            places.push_back(battle().entities()[index]->position());
        return places;
    };
    EXPECT_THAT(cast(SkillType::Special2), ElementsAre()) << "nobody has appeared yet";
    // Facing left turns the x offsets around: 500 - 50 = 450 and 500 - 100 = 400. The y list has
    // one entry, so the second object gets 0 and stays in the hero's row.
    EXPECT_THAT(cast(SkillType::Special1), ElementsAre(Vec2(450, kRow + 10), Vec2(400, kRow)));
    place(dummyAt(900));
    EXPECT_THAT(cast(SkillType::Special2), ElementsAre(Vec2(900, kRow), Vec2(900, kRow)));
    EXPECT_THAT(cast(SkillType::Special4), ElementsAre()) << "no assist card";
}

TEST_F(Roles, AControlSkillPullsWithoutHurting) {
    skill(kBlow).hurtType = HurtType::Control1;
    begin();
    const MonsterEntity& monster = place(dummyAt(620));
    perform(RoleCommand::Attack);
    EXPECT_EQ(monster.x, 520);
    EXPECT_EQ(monster.hp, kFullHp);
    EXPECT_FALSE(monster.isBusy);
    EXPECT_EQ(hero().comboHits, 0);
}

TEST_F(Roles, ABarrelCracksBreaksAndLeavesAPotionThatHeals) {
    waves()[0].traps = {{.trapId = kBarrel, .posX = 700, .posY = kRow}};
    manager().setPickUp(0, 0, PveMode::Story);
    begin();
    // The trap is expected to be the last entity that `begin` creates. The `Ref` keeps it readable
    // once it has broken.
    const Ref<RoleEntity> barrel = asRole(battle().entities().back());
    barrel->attacked(kFullHp / 2, true, skill(kBlow));
    EXPECT_EQ(barrel->state, RoleState::Damaged);
    barrel->attacked(kFullHp, true, skill(kBlow));
    ASSERT_TRUE(tickUntil([] { return !battle().drops().empty(); }));
    EXPECT_EQ(count(RoleType::Trap), 0);

    hero().setHp(100);
    hero().setMp(10);
    hero().x = 700;
    tick();
    ASSERT_EQ(console_.pickedUp.size(), 1u);
    // Either potion may drop, so both outcomes are accepted. A quarter of 1000 hp turns 100 into
    // 350, and a quarter of 100 mp turns 10 into 35; the other value must stay as it was.
    const bool isHealth = console_.pickedUp[0].kind == DropKind::HpPotion;
    EXPECT_EQ(hero().hp, isHealth ? 350 : 100);
    EXPECT_EQ(hero().getMp(), isHealth ? 10 : 35);
    EXPECT_TRUE(battle().drops().empty());
}

}  // namespace
}  // namespace kx
