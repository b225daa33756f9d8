// A mission: waves of monsters and traps, each coming when the one before is cleared, and what they drop.
#pragma once

#include <map>

#include "world/battle/BaseBattle.h"
#include "world/battle/LootPool.h"

namespace kx {

class Drop;
class MonsterEntity;
struct MonsterDesc;
struct TrapDesc;
struct WaveDesc;

class BasePveBattle : public BaseBattle {
public:
    bool load(int levelId, const FighterList& fighters) override;
    void enterBattle() override;
    void onTick(float dt) override;
    void leave() override;
    BattleType getBattleType() const override { return BattleType::Pve; }
    BasePveBattle* asPve() override { return this; }
    /// Those of the current wave.
    float getLeftSide() const override;
    float getRightSide() const override;

    /// The number of waves that have come.
    int currentWave() const { return currentWave_; }
    bool isLastWave() const;
    /// A level without an area counts as one of the story.
    bool isStory() const;

    /// Unless `shown`, the monster rises out of a ring after `startFrame` ticks. Null for an unknown role.
    virtual MonsterEntity* addMonster(const MonsterDesc& placement, Camp camp, bool shown, int startFrame);
    void addTrap(const TrapDesc& placement, Camp camp);
    /// The mission is won: starts the closing show, once.
    void bossDieEffect();

    /// Counts the monsters still to come or alive of a role; its sheets are unloaded with the last one.
    void monsterPicRetain(int roleId) { ++monsterPicCounts_[roleId]; }
    void monsterPicRelease(int roleId);

    const std::vector<Ref<Drop>>& drops() const { return drops_; }
    void addDrop(Drop* drop);
    void pickUpAllDrops();

    LootPool loot;

protected:
    bool isBattleOver() override;
    virtual void nextWave();
    /// Starts loading the sheets of a wave's monsters; a wave that the level lacks is ignored.
    void loadWave(int index) const;
    /// Opens the end layer unless that has been done.
    void showKnockOut();

private:
    void addMonsters(const WaveDesc& wave);

    int currentWave_ = 0;
    int totalMonsterBlood_ = 0;
    bool isKnockOutShown_ = false;
    std::map<int, int> monsterPicCounts_;
    std::vector<Ref<Drop>> drops_;
};

/// Null in any other world. The tutorial and survival count as missions.
BasePveBattle* currentPveBattle();

}  // namespace kx
