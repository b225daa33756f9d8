/*
 * Checks how buffs start, combine, show and end, on the hero and on monsters. Cards and skill rows
 * are prepared before begin(), since they feed the fighter that enters the battle. Buffs then come
 * from assist cards, from monster buff rows or straight from the setters, and ticks run down their
 * time. Durations are in ticks.
 */
#include <gmock/gmock.h>

#include "tests/client/world/Sandbox.h"

namespace kx {
namespace {

class Buffs : public Sandbox {
protected:
    /// Skill 1, paired with an assist card whose buff lasts 90 ticks.
    CardDescribe& assistWith(BuffKind kind, float amount) {
        // Slot 5 is the assist partner of slot 0, so both are needed for the skill to carry the
        // buff.
        giveCard(0);
        CardDescribe& card = giveCard(5);
        card.buffIds = {static_cast<int>(kind)};
        card.value3 = amount;
        card.value5 = 90;
        return card;
    }

    static MonsterDesc carrying(MonsterBuffDesc row) {
        MonsterDesc placement = dummyAt(560);
        // The first name has no row and must be passed over without losing the second. Each call
        // replaces the "test" row.
        placement.monsterBuff = {"missing", "test"};
        MonsterBuffLib::descs.set("test", std::move(row));
        return placement;
    }

    static bool shows(const RoleEntity& role, BuffKind kind) {
        // Exactly one entry is required, so a buff listed twice fails as well.
        return std::ranges::count(role.buff->showBuff(), kind, &Buff::ShownBuff::kind) == 1;
    }
};

TEST_F(Buffs, TheStrongestChangeHoldsForTheLongestTime) {
    begin();
    Buff& buff = *hero().buff;
    buff.setPropChange(BuffKind::Attack, 30, 300, BuffTarget::Raise);
    buff.setPropChange(BuffKind::Attack, 50, 60, BuffTarget::Raise);
    buff.setPropChange(BuffKind::Attack, 0.1f, 10, BuffTarget::Cut);
    buff.setPropChange(BuffKind::Dodge, 5, -1, BuffTarget::Raise);
    buff.setPropChange(BuffKind::Dodge, 9, 10, BuffTarget::Raise);
    // The strongest raise counts alone, not the sum: 50, less a cut of 10, gives 40.
    EXPECT_EQ(buff.getBuffProperTyStruct().attack, 40);
    tick(299);
    // The raise of 50 asked for only 60 ticks but takes over the 300 of the weaker one. The cut
    // has ended by now.
    EXPECT_EQ(buff.getBuffProperTyStruct().attack, 50);
    tick();
    // A duration of -1 never runs out, so the dodge of 5 is still there once the stronger but
    // timed 9 has gone.
    EXPECT_EQ(buff.getBuffProperTyStruct(), PropertyStruct{.dodge = 5});
    EXPECT_FALSE(shows(hero(), BuffKind::Attack));
    EXPECT_TRUE(shows(hero(), BuffKind::Dodge));
}

TEST_F(Buffs, ExtraHealthIsLostFirstAndEndsWithItsTime) {
    begin();
    hero().buff->setPropChange(BuffKind::Blood, 200, 10, BuffTarget::Raise);
    hero().setHp(hero().hp - 150);
    // 1000 + 200 - 150 leaves 1050, so the loss came out of the extra part. When the time ends,
    // only what remains of the extra is removed.
    EXPECT_EQ(hero().hp, kFullHp + 50);
    tick(10);
    EXPECT_EQ(hero().hp, kFullHp);
}

TEST_F(Buffs, APoisonCardHurtsEachSecondAndWeakens) {
    CardDescribe& card = assistWith(BuffKind::Poisoned, 20);
    card.buffIds.push_back(static_cast<int>(BuffKind::Attack));
    // The attack change takes its strength from value2, while the poison uses value3.
    card.value2 = 50;
    begin();
    const MonsterEntity& monster = place(dummyAt(550));
    perform(RoleCommand::Attack);
    EXPECT_FALSE(monster.buff->isPoisoned()) << "only the paired skill carries it";

    perform(RoleCommand::Skill1);
    const int hp = monster.hp;
    EXPECT_TRUE(shows(monster, BuffKind::Poisoned));
    EXPECT_EQ(monster.buff->statChange(BuffKind::Attack), -50);
    tick(120);
    // The poison lasts 90 ticks and bites once every 30, so three bites of 20 cost 60 although 120
    // ticks pass.
    EXPECT_EQ(monster.hp, hp - 60);
    EXPECT_TRUE(monster.buff->showBuff().empty());
    EXPECT_EQ(monster.buff->statChange(BuffKind::Attack), 0);
}

TEST_F(Buffs, EachAssistCardReachesItsOwnerOrItsVictim) {
    const struct {
        BuffKind kind;
        bool onOwner;
    } cases[] = {{BuffKind::SuperArmor, true},  {BuffKind::Frozen, false},  {BuffKind::Vampire, true},
                 {BuffKind::BackToBlue, true},  {BuffKind::Burning, false}, {BuffKind::Shield, true},
                 {BuffKind::CoolDownCut, true}, {BuffKind::Defense, true}};
    for (const auto& [kind, onOwner] : cases) {
        assistWith(kind, 10);
        // Every round begins a new battle, so no buff from the card before can be seen on the
        // hero.
        begin();
        const MonsterEntity& monster = place(dummyAt(550));
        perform(RoleCommand::Skill1);
        EXPECT_EQ(shows(hero(), kind), onOwner) << static_cast<int>(kind);
        EXPECT_EQ(shows(monster, kind), !onOwner) << static_cast<int>(kind);
    }
}

TEST_F(Buffs, ABeheadingKillsOnlyTheAfflictedRankAndFile) {
    assistWith(BuffKind::Beheading, 0);
    begin();
    MonsterDesc bossPlacement = dummyAt(550);
    bossPlacement.isBoss = true;
    const MonsterEntity& healthy = place(dummyAt(550));
    const MonsterEntity& burning = place(dummyAt(550));
    const MonsterEntity& boss = place(bossPlacement);
    // A burn of zero damage marks the victim as afflicted without hurting it, so any health lost
    // comes from the skill.
    burning.buff->setBurn(90, 0);
    boss.buff->setBurn(90, 0);
    perform(RoleCommand::Skill1);
    EXPECT_GT(healthy.hp, kFullHp - 200);
    EXPECT_EQ(burning.hp, 0);
    // A boss is not killed outright, but the affliction still makes it lose more than the healthy
    // monster does.
    EXPECT_THAT(kFullHp - boss.hp, testing::AllOf(testing::Gt(200), testing::Lt(400)));
}

TEST_F(Buffs, AWhirlpoolCardDrawsEnemiesInOnceAtATime) {
    assistWith(BuffKind::DrawnIn, 500).skillDescId = kBolt;
    skill(kBolt).type = SkillType::Special4;
    skill(kBolt).keyName = "bolt";
    skill(kBolt).skillAddOn.flyType = FlyType::ByFrame;
    skill(kBolt).skillAddOn.offsetXArr = {200};
    begin();
    const MonsterEntity& monster = place(dummyAt(1100));
    perform(RoleCommand::Skill1);
    perform(RoleCommand::Skill1);
    // The second cast comes while the first whirlpool is alive and must not add another.
    EXPECT_EQ(count(RoleType::Skill), 1);
    tick(90);
    // The whirlpool lies 200 ahead of the hero at 500, so its centre is 700. The monster at 1100
    // is 400 away, within the range of 500.
    EXPECT_NEAR(monster.x, 700, 30);
    EXPECT_EQ(count(RoleType::Skill), 0);
}

TEST_F(Buffs, AShieldTakesAWholeHitAndThenEnds) {
    begin();
    hero().buff->setShield(300, 100);
    hero().attacked(120, true, skill(kBlow));
    // The hit of 120 exceeds the shield's 100, yet nothing spills over to health. The hero still
    // flinches, and the spent shield is cleared on the next tick.
    EXPECT_EQ(hero().hp, kFullHp);
    EXPECT_EQ(hero().state, RoleState::Injured);
    tick();
    EXPECT_FALSE(hero().buff->hasShield());
}

TEST_F(Buffs, CursesChangeWhatTheJoystickDoes) {
    begin();
    const std::pair<std::function<void(Buff&)>, Vec2> cases[] = {
        {[](Buff& buff) { buff.setBeChaos(1); }, {-10, -5}},
        {[](Buff& buff) { buff.setBeConfinement(1); }, {0, 0}},
        {[](Buff& buff) { buff.setFrozen(1); }, {0, 0}},
        {[](Buff& buff) { buff.setPropChange(BuffKind::MoveSpeed, 0.5f, 1, BuffTarget::Cut); }, {5, 3}},
        {[](Buff&) {}, {10, 5}},
    };
    console_.joystick = {1, 1};
    for (const auto& [curse, step] : cases) {
        const Vec2 before = hero().position();
        curse(*hero().buff);
        tick();
        EXPECT_EQ(hero().position() - before, step);
    }
}

TEST_F(Buffs, OnlyTheLocalRolesCoolDownCutReachesTheButtons) {
    begin();
    place(dummyAt(900)).buff->setCDReduce(30, 0.5f);
    EXPECT_EQ(console_.coolDownCut, 0);
    hero().buff->setCDReduce(30, 0.25f);
    EXPECT_EQ(console_.coolDownCut, 0.25f);
    hero().setHp(0);
    tick();
    // Death has to clear the cut, or the buttons would keep the shorter cool-down.
    EXPECT_EQ(console_.coolDownCut, 0);
}

TEST_F(Buffs, ReboundAndVampirismActOnTheStriker) {
    begin();
    const MonsterEntity& thorny = place(carrying({.monsterBuffID = {}, .type = 28, .percent = 0.5f, .buffState = 1}));
    // Below full health, so that the healing of 20 is not lost to the cap.
    hero().setHp(500);
    hero().buff->setVampire(90, 20);
    perform(RoleCommand::Attack);
    // The thorns return half the damage dealt: a blow of 100 would leave 500 + 20 - 50 = 470.
    EXPECT_EQ(hero().hp, 500 + 20 - (kFullHp - thorny.hp) / 2);
}

TEST_F(Buffs, TriggerBuffsWaitForTheirCoolDown) {
    begin();
    MonsterEntity& burner = place(carrying({.monsterBuffID = {}, .type = 17, .time = 60, .CD = 20, .buffState = 2}));
    battle().attackCalc(burner, hero(), skill(kBlow), {});
    // The cool-down already runs when the monster appears, so the very first blow sets nothing
    // off.
    EXPECT_FALSE(hero().buff->isBurning());
    tick(20);
    battle().attackCalc(burner, hero(), skill(kBlow), {});
    EXPECT_TRUE(hero().buff->isBurning());
    EXPECT_EQ(hero().getAnger(), 14);

    manager().leaveGame();
    begin();
    // This one needs no blow: it fires by itself as soon as its cool-down has passed.
    place(carrying({.monsterBuffID = {}, .type = 29, .time = 5, .CD = 20, .buffState = 2}));
    tick(18);
    EXPECT_FALSE(hero().buff->isInChaos());
    tick();
    EXPECT_TRUE(hero().buff->isInChaos());
}

TEST_F(Buffs, AMonstersOfferingRidesOnItAndEndsWithIt) {
    skill(kSpell).type = SkillType::Special5;
    skill(kSpell).skillAddOn.offsetXArr = {0};
    // With no share from the bolt's own frame, the fixed hurt of 11 is all the hero loses.
    skill(kBolt).attackFramePercent = 0;
    begin();
    MonsterEntity& bearer =
        place(carrying({.monsterBuffID = {}, .type = 26, .skillID = kSpell, .buffState = 1, .fixedHurt = 11}));
    ASSERT_TRUE(tickUntil([] { return hero().hp < kFullHp; }));
    EXPECT_EQ(hero().hp, kFullHp - 11);
    bearer.setHp(0);
    EXPECT_TRUE(tickUntil([] { return count(RoleType::Skill) == 0; }));
}

}  // namespace
}  // namespace kx
