/*
 * Drives the player's entity through skills, potions, rage, revival and automatic fighting, and a
 * duellist through server messages. Values on the fighter are set before begin(), which builds the
 * hero from them. Commands then go in through perform() or the console, and the console records
 * refusals and events for the checks.
 */
#include <gmock/gmock.h>

#include "core/net/NetworkManager.h"
#include "data/JsonUtil.h"
#include "tests/client/world/Sandbox.h"
#include "world/control/NetWorkRoleCtrl.h"

namespace kx {
namespace {

using testing::ElementsAre;

class Players : public Sandbox {
protected:
    // Returns void because ASSERT_TRUE needs it. The offer is awaited, as it does not follow at
    // once on the loss of health.
    void fall() {
        hero().setHp(0);
        ASSERT_TRUE(tickUntil([] { return hero().isReviveOffered; }));
    }
};

TEST_F(Players, ASkillCostsManaAndCoolsDown) {
    CardDescribe& card = giveCard(0);
    card.mpFall = 60;
    card.cd = 90;
    fighter_->prop.mpRecover = 5;
    begin();
    hero().buff->setCDReduce(999, 0.1f);
    // The command is carried out on the next frame, and the cool-down counts from there.
    const int castAt = battle().frame() + 1;
    perform(RoleCommand::Skill1);
    EXPECT_EQ(hero().getMp(), 40);
    perform(RoleCommand::Skill1);
    // The cut of 0.1 shortens 90 ticks to 81. Waiting exactly that long makes the third try fail
    // for lack of mana (50 of 60); one still cooling down would be refused for that instead.
    tick(castAt + 81 - battle().frame());
    EXPECT_EQ(hero().getMp(), 50);
    perform(RoleCommand::Skill1);
    EXPECT_THAT(console_.refusals, ElementsAre(Refusal::SkillCoolingDown, Refusal::NotEnoughMana));
}

TEST_F(Players, ThePotionHealsOncePerCoolDownWhileThereIsOne) {
    fighter_->potions = 2;
    fighter_->potionHeal = 0.2f;
    begin();
    hero().setHp(100);
    std::vector<int> health;
    for (const int pause : {0, 0, 60, 60}) {
        tick(pause);
        perform(RoleCommand::Potion3);
        health.push_back(hero().hp);
    }
    // Each potion restores 0.2 of 1000. The second try is too early, and the fourth finds the
    // stock empty, which raises no refusal.
    EXPECT_THAT(health, ElementsAre(300, 300, 500, 500));
    EXPECT_THAT(console_.refusals, ElementsAre(Refusal::PotionCoolingDown));
    EXPECT_THAT(console_.events, ElementsAre("potion hint"));
}

TEST_F(Players, TheRageNeedsAFullBarAndBreaksTheIce) {
    giveCard(FighterInfo::kRageSlot).shape = kBomb;
    begin();
    const MonsterEntity& monster = place(dummyAt(550));
    hero().setAnger(99);
    perform(RoleCommand::Special1);
    perform(RoleCommand::Skill5);
    EXPECT_EQ(monster.hp, kFullHp);

    // setAnger() adds to the bar: 99 + 50 fills it, and the surplus is dropped.
    hero().setAnger(50);
    hero().buff->setFrozen(300);
    perform(RoleCommand::Special1);
    EXPECT_LT(monster.hp, kFullHp);
    // The whole bar is spent, and the 3 are earned by the blow itself.
    EXPECT_EQ(hero().getAnger(), 3);
}

TEST_F(Players, AReviveRestoresThePlayerAndBlowsEnemiesAway) {
    fighter_->reviveItems = 1;
    begin();
    perform(RoleCommand::Revive);
    EXPECT_EQ(fighter_->reviveItems, 1) << "nothing was on offer";

    const MonsterEntity& monster = place(dummyAt(900));
    fall();
    console_.tap(RoleCommand::Revive);
    tick();
    EXPECT_EQ(hero().hp, kFullHp);
    EXPECT_TRUE(hero().getSuperArmor());
    EXPECT_EQ(fighter_->reviveItems, 0);
    EXPECT_EQ(monster.state, RoleState::StrikeOut);
    // Long enough to show that the accepted offer no longer runs out into a defeat.
    tick(400);
    EXPECT_FALSE(battle().isOver());
}

TEST_F(Players, ALapsedOfferLosesTheBattleOnce) {
    begin();
    fall();
    tick(PlayerEntity::kReviveOfferTicks - 1);
    EXPECT_FALSE(battle().isOver());
    tick(100);
    // The list is exact, so a second defeat during the extra ticks would fail here.
    EXPECT_THAT(console_.events, ElementsAre("potion hint", "revive offer", "defeat"));
    EXPECT_TRUE(currentRole().reopenSubInterface);
}

TEST_F(Players, TheJoystickEndsTheAutomaticFight) {
    begin();
    hero().setAutoFight(true);
    place(dummyAt(1000));
    tick(10);
    EXPECT_GT(hero().x, 500);
    console_.joystick = {0, 1};
    tick();
    EXPECT_FALSE(hero().isAutoFight);
}

TEST_F(Players, ADuellistActsOnlyOnTheServersCommandForTheCurrentFrame) {
    begin();
    const Ref<NetWorkPlayerEntity> duellist = NetWorkPlayerEntity::create();
    duellist->initPlayer(fighter_, {600, kRow}, false, true, kDetailFull, RoleState::Standing);
    battle().addEntity(duellist);
    const auto echo = [](int rid, int frame) {
        // Only an accepted command ends the waiting, so the flag tells whether the message was
        // taken.
        battle().isWaiting = true;
        const std::string text = fmt::format(R"({{"array": [{{"rid": {}, "cmd": 25, "frame": {}}}]}})", rid, frame);
        NetworkManager::dataHandler(2000, "PvpCmdHandle", *JsonUtil::parseJson(text));
        return !battle().isWaiting;
    };
    EXPECT_FALSE(echo(kMyRid, battle().frame() + 1));
    EXPECT_FALSE(echo(kMyRid + 1, battle().frame()));
    // The duellist was built from the local fighter and so answers to the same rid.
    EXPECT_TRUE(echo(kMyRid, battle().frame()));
    EXPECT_TRUE(duellist->netCtrl->hasCommand());
    tick(3);
    // Three ticks pass but one command is worth one step of 10, so it is used up after a single
    // frame.
    EXPECT_EQ(duellist->x, 610);

    duellist->isAlive = false;
    // A dead duellist must still end the waiting, or the battle would stand still.
    EXPECT_TRUE(echo(kMyRid, battle().frame()));
}

}  // namespace
}  // namespace kx
