// Survival: a hundred waves from both sides of a ring of fire, while the player's health drains ever faster.
#pragma once

#include "data/MissionTables.h"
#include "world/battle/FireRing.h"
#include "world/battle/SinglePveBattle.h"

namespace kx {

class TextLabel;

/// One stage of survival: a run of waves that are drawn from the same monsters.
struct WaveDescFB {
    std::vector<MonsterDesc> monsters;
    float leftSide = 0;
    float rightSide = 0;
    /// Counted from the start of the battle.
    int lastWave = 0;
    /// By wave of the stage.
    std::vector<int> monsterCounts;
    std::vector<int> waveTicks;
};

/// The health lost in the second that ends at this tick of the battle.
int survivalDrain(int tick);

class ReduceBloodPveBattle : public SinglePveBattle {
public:
    static constexpr int kWaves = 100;

    bool load(int levelId, const FighterList& fighters) override;
    void enterBattle() override;
    void onTick(float dt) override;
    BattleType getBattleType() const override { return BattleType::Survival; }
    float getLeftSide() const override { return stages_[stage_].leftSide; }
    float getRightSide() const override { return stages_[stage_].rightSide; }
    /// The waves survived.
    int getScore() const override { return isFinished_ ? kWaves : std::max(wavesSpawned_ - 1, 0); }
    MonsterEntity* addMonster(const MonsterDesc& placement, Camp camp, bool shown, int startFrame) override;

protected:
    bool isBattleOver() override;
    void battleEnd() override;
    void nextWave() override;

private:
    void loadCurBattle();
    void addSameflame(float width, float x);
    void refreshLabel(int seconds);
    void drainHealth();
    void runWaveClock();
    void rewardWave();
    void spawnAtRandom(const WaveDescFB& stage);

    /// Never empty once loaded.
    std::vector<WaveDescFB> stages_;
    int stage_ = 0;
    int waveInStage_ = 0;
    int wavesSpawned_ = 0;

    int ticks_ = 0;
    int drainTicks_ = 0;
    int ticksInWave_ = 0;
    int ticksAllowed_ = 0;

    int healPerWave_ = 0;
    int experience_ = 0;
    int gold_ = 0;
    bool isDeathHandled_ = false;
    bool isFinished_ = false;

    Ref<TextLabel> status_;
    Ref<FireRing> fire_;
};

}  // namespace kx
