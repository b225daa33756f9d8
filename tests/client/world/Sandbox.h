// A battle with figures of its own, so simple that every tick can be counted: all animations last six ticks, and an
// attack or a skill fires on its third.
#pragma once

#include <gtest/gtest.h>

#include "data/MissionTables.h"
#include "data/MonsterTables.h"
#include "data/RoleTables.h"
#include "data/SkillTables.h"
#include "data/SysConfig.h"
#include "tests/support/BattleRig.h"
#include "tests/support/TemporaryFolder.h"
#include "world/combat/Buff.h"
#include "world/entity/MonsterEntity.h"

namespace kx {

/// The player's hands and eyes.
struct Console : BattleHud, BattleControls {
    Vec2 joystickDirection() const override { return joystick; }
    void onTick(float) override {}
    void onTick() override {}
    void setSkillReduce(float cut) override { coolDownCut = cut; }
    void SetEatMedicineGuide() override { events.emplace_back("potion hint"); }
    void showRefusal(Refusal why) override { refusals.push_back(why); }
    void setPickUpInfo(DropKind kind, int count, Vec2) override { pickedUp.push_back({kind, count}); }
    void showTipReLife(int) override { events.emplace_back("revive offer"); }
    void showKnockOut() override { events.emplace_back("knock-out"); }
    void showDefeat() override { events.emplace_back("defeat"); }
    void showVictory(int stars, bool, const LocalRewards* given) override {
        events.push_back(std::to_string(stars) + " stars");
        if (given) rewards = *given;
    }

    void attach() {
        currentBattle()->setHud(this);
        currentBattle()->setControls(this);
    }
    void tap(int command) { press(command, currentBattle()->frame()); }

    Vec2 joystick;
    float coolDownCut = 0;
    std::vector<std::string> events;
    std::vector<Refusal> refusals;
    std::vector<Loot> pickedUp;
    LocalRewards rewards;
};

class Sandbox : public testing::Test, public support::BattleRig {
protected:
    static constexpr int kLevel = 777;
    static constexpr int kHeroRole = 9;
    static constexpr int kDummy = 900;
    static constexpr int kBomb = 901;
    static constexpr int kBarrel = 902;
    static constexpr int kAi = 900;
    /// What normal attacks fire, what skills fire, and what a skill object's own frames fire.
    static constexpr int kBlow = 9000;
    static constexpr int kSpell = 9001;
    static constexpr int kBolt = 9002;
    static constexpr int kAnimationTicks = 6;
    static constexpr int kFullHp = 1000;
    static constexpr float kRow = 100;

    Sandbox();

    static SkillDescribe& skill(int id) { return *SkillLib::skillDescs.find(id); }
    static AiDesc& ai() { return *AiLib::aiDescs.find(kAi); }
    static std::vector<WaveDesc>& waves() { return PveDescLib::descs.find(kLevel)->waves; }
    static MonsterDesc dummyAt(float x, float y = kRow) {
        return {.roleId = kDummy, .posX = x, .posY = y, .monsterBuff = {}};
    }

    /// Puts a card into the fighter's slot; change the row that it returns before `begin`.
    CardDescribe& giveCard(int slot);
    /// Enters the level, with the hero at (500, kRow). It has one wave, whose only monster stands far away.
    void begin(GameType type = GameType::SinglePve, FighterList others = {});
    /// A monster that is there at once.
    static MonsterEntity& place(const MonsterDesc& placement);
    /// Presses a button and ticks until the action has ended.
    void perform(int command);
    static int count(RoleType type);

    support::TemporaryFolder folder_;
    Console console_;
    Ref<FighterInfo> fighter_;
};

}  // namespace kx
