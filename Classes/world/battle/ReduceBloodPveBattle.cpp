/*
 * Runs the survival fight: after a countdown, waves of random monsters come while the role loses
 * health every second. A wave starts when the field is empty or its time is up, and its start pays
 * gold, experience and healing. The level's waves serve as stages here, each covering several
 * spawned waves. onTick drives the fire, the waves, the drain and the clock in that order. The
 * fight ends when the last wave is beaten or the role is dead, and the score decides between the
 * survival result and defeat.
 */
#include "world/battle/ReduceBloodPveBattle.h"

#include "core/net/KAAction.h"
#include "core/util/RandomManager.h"
#include "data/RoleTables.h"
#include "data/SysConfig.h"
#include "data/TextManager.h"
#include "data/WorldTables.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/TextLabel.h"
#include "world/combat/FighterInfo.h"
#include "world/entity/PlayerEntity.h"
#include "world/view/BackgroundEntity.h"
#include "world/view/BackgroundLayer.h"
#include "world/view/RoleScenes.h"
#include "world/view/ViewLayers.h"

namespace kx {
namespace {

constexpr int kCountdownSeconds = 3;
constexpr int kCountdownTicks = kCountdownSeconds * kTicksPerSecond;
constexpr int kStagesLoadedAhead = 2;
constexpr int kWavesPerRewardRow = 10;
/// From this many entities on, the next wave waits.
constexpr size_t kCrowd = 150;
constexpr int kNoFriendInvited = -1;

// Where monsters start: how far outside the ring, and on which rows of the ground.
constexpr int kNearestSpawn = 350;
constexpr int kFarthestSpawn = 700;
constexpr int kLowestRow = 20;
constexpr int kHighestRow = 220;

/// A list that is too short repeats its last entry.
int entryAt(const std::vector<int>& list, int index) {
    // For the list 5, 8, index 4 gives 8; an empty list gives 0. The index must not be negative,
    // as it is compared unsigned.
    return list.empty() ? 0 : list[std::min<size_t>(index, list.size() - 1)];
}

}  // namespace

// The loss per second grows in two kinds of steps, every 5 and every 30 seconds. At tick 1000 it
// is reduceHp + 1 * reduceHpY + 6 * reduceHpX, from 1000 / 900 and 1000 / 150. The ticks of the
// countdown count too.
int survivalDrain(int tick) {
    constexpr int kShortStep = 5 * kTicksPerSecond;
    constexpr int kLongStep = 30 * kTicksPerSecond;
    return SysConfig::reduceHp + SysConfig::reduceHpY * (tick / kLongStep) + SysConfig::reduceHpX * (tick / kShortStep);
}

bool ReduceBloodPveBattle::load(int levelId, const FighterList& fighters) {
    const PveDesc* level = PveDescLib::getPveDesc(levelId);
    // A level without waves is refused, since later code reads the first wave and the first stage
    // unasked.
    if (!level || level->waves.empty() || !BaseBattle::load(levelId, fighters)) return false;
    for (int index = 0; const WaveDesc& wave : level->waves) {
        for (const MonsterDesc& placement : wave.monsters) {
            RoleDescLib::getRoleDescWithLoad(placement.roleId, kDetailFull, index < kStagesLoadedAhead);
            // Takes one hold on the sheets for each listed wave of the stage. nextWave() gives one
            // back per listed wave, so the two must stay in step.
            for (size_t count = wave.wavesOnceCounts.size(); count > 0; --count) monsterPicRetain(placement.roleId);
        }
        ++index;
    }
    loadCurBattle();
    healPerWave_ = SysConfig::replyHp;
    return true;
}

// All stages share the first wave's left edge, and each is at least one screen wide: a right side
// of 800 on a screen of 960 becomes 960.
void ReduceBloodPveBattle::loadCurBattle() {
    const float leftSide = pveDesc().waves.front().leftSide;
    for (const WaveDesc& wave : pveDesc().waves) {
        const float rightSide = std::max(wave.rightSide, visibleSize().width);
        stages_.push_back({wave.monsters, leftSide, rightSide, wave.curWaves, wave.wavesOnceCounts, wave.intervalTime});
    }
}

void ReduceBloodPveBattle::enterBattle() {
    BaseBattle::enterBattle();
    if (localPlayer()->fighter->level < SysConfig::hookLevel) hud().showAutoFight(false);
    hud().HidePickUpInfo();
    controls().HideRecoverInfo();

    const float width = getRightSide() - getLeftSide();
    // Set before the fire is built, which is centred on the role.
    localRole()->x = width / 2;
    background()->sceneJustAtOnce();
    addSameflame(width, localRole()->x);
}

void ReduceBloodPveBattle::addSameflame(float width, float x) {
    fire_ = FireRing::create(*gameLayer(), x, width, backgroundDesc().canWalkTop);
    backgroundLayer()->middleX = static_cast<int>(x);

    status_ = TextLabel::create({}, 22);
    status_->setName("survivalStatus");
    status_->setFont(SysConfig::defaulFont);
    status_->setAlignment(HAlign::Centre);
    status_->setOutline(Color::hex(0x120f26));
    // Hung from its place, so that its two lines stay clear of the banner of fighting by itself just above.
    status_->setAnchor({0.5f, 1});
    scene()->addChildAt(status_.get(), visibleSize().at({0.5f, 0.8f}));
    refreshLabel(kCountdownSeconds);
}

void ReduceBloodPveBattle::refreshLabel(int seconds) {
    std::string text;
    if (wavesSpawned_ == 0) {
        text = tr("survivalMode.survivalMode_1", {{"time", seconds}});
    } else {
        text = tr("survivalMode.survivalMode_2", {{"num", wavesSpawned_}, {"total", kWaves}});
        // The last wave has no successor, so no time is shown for it.
        if (wavesSpawned_ < kWaves) text += "   " + tr("survivalMode.survivalMode_3", {{"time", seconds}});
    }
    status_->setText(text + "\n" + tr("survivalMode.survivalMode_4", {{"num1", gold_}, {"num2", experience_}}));
}

void ReduceBloodPveBattle::onTick(float dt) {
    BaseBattle::onTick(dt);
    // Nothing below runs during the first 90 ticks. The label rounds down, so it shows 2 from the
    // first tick on and 0 during the last second.
    if (++ticks_ <= kCountdownTicks) return refreshLabel((kCountdownTicks - ticks_) / kTicksPerSecond);

    fire_->onTick();
    gameLayer()->beganLgColor();
    // A cleared field brings the next wave at once, without waiting for the clock. After the last
    // wave it marks the fight as finished, which isBattleOver() reads; the exchange keeps the log
    // to one line.
    if (!hasEntityOf(Camp::Monsters)) {
        if (wavesSpawned_ >= kWaves) {
            if (!std::exchange(isFinished_, true)) logLine("battle is finish");
            return;
        }
        nextWave();
    }

    // The role's death is played once. From the next tick on, the drain and the wave clock stand
    // still.
    if (isDeathHandled_) return;
    if (isOver_) {
        isDeathHandled_ = true;
        localRole()->goDie(0);
    } else {
        drainHealth();
    }
    runWaveClock();
}

void ReduceBloodPveBattle::drainHealth() {
    // Ticks are counted up to a full second, so the loss comes in one piece every 30 ticks.
    if (++drainTicks_ < kTicksPerSecond) return;
    drainTicks_ = 0;
    localRole()->setHp(localRole()->hp - survivalDrain(ticks_));
}

void ReduceBloodPveBattle::runWaveClock() {
    // Returns before the count goes up, so a crowd stops the clock instead of using up the wave's
    // time.
    if (entities().size() >= kCrowd) return;
    refreshLabel((ticksAllowed_ - ++ticksInWave_) / kTicksPerSecond);
    if (ticksInWave_ >= ticksAllowed_) nextWave();
}

// Pays for the wave, changes the stage if needed, spawns the monsters and only then counts the
// wave. The reward and the change of stage therefore see the number of waves spawned before this
// one.
void ReduceBloodPveBattle::nextWave() {
    if (wavesSpawned_ >= kWaves) return;
    ticksInWave_ = 0;
    rewardWave();

    // With lastWave at 10, the eleventh wave is the first of the next stage. The last stage has no
    // successor and goes on, repeating the last entries of its lists.
    if (wavesSpawned_ >= stages_[stage_].lastWave && stage_ + 1 < std::ssize(stages_)) {
        // Moves to the next stage and asks for the one after it, as load() has already fetched the
        // first two.
        loadWave(++stage_ + 1);
        waveInStage_ = 0;
    }
    const WaveDescFB& stage = stages_[stage_];
    ticksAllowed_ = entryAt(stage.waveTicks, waveInStage_);
    for (int left = entryAt(stage.monsterCounts, waveInStage_); left > 0; --left) spawnAtRandom(stage);
    // Only the listed waves were counted.
    if (waveInStage_ < std::ssize(stage.monsterCounts)) {
        // Comes after the spawning: each new monster has taken its own hold by then, so the sheets
        // in use are not let go.
        for (const MonsterDesc& placement : stage.monsters) monsterPicRelease(placement.roleId);
    }
    ++waveInStage_;
    ++wavesSpawned_;
}

void ReduceBloodPveBattle::rewardWave() {
    // Waves 0 to 9 already spawned read row 1, 10 to 19 read row 2. A missing row pays nothing.
    if (const SurvivalDesc* pay = SurvivalLib::getSurvivalDesc(wavesSpawned_ / kWavesPerRewardRow + 1)) {
        experience_ += pay->expirence;
        gold_ += pay->coin;
    }
    // A dead role still gets the pay but no healing, which would bring it back. The first heal is
    // replyHp, and each one after it is larger by replyHpC.
    if (localRole()->hp <= 0) return;
    localRole()->setHp(localRole()->hp + healPerWave_);
    healPerWave_ += SysConfig::replyHpC;
}

void ReduceBloodPveBattle::spawnAtRandom(const WaveDescFB& stage) {
    if (stage.monsters.empty()) return;
    RandomManager& random = *RandomManager::getInstance();
    const MonsterDesc& kind = stage.monsters[random.getRandomInt(0, static_cast<int>(stage.monsters.size()))];
    MonsterDesc placement;
    placement.roleId = kind.roleId;
    placement.level = kind.level;
    placement.aiId = kind.aiId;
    placement.recoverHp = kind.recoverHp;
    // Ten of the twenty values mean left, so both sides are equally likely. With the left edge at
    // 0, a monster from the left starts at -350 or further out.
    placement.isLeft = random.getRandomInt(0, 20) < 10;
    const auto distance = static_cast<float>(random.getRandomInt(kNearestSpawn, kFarthestSpawn));
    placement.posX = placement.isLeft ? stage.leftSide - distance : stage.rightSide + distance;
    placement.posY = static_cast<float>(random.getRandomInt(kLowestRow, kHighestRow));
    addMonster(placement, Camp::Monsters, true, 0);
}

MonsterEntity* ReduceBloodPveBattle::addMonster(const MonsterDesc& placement, Camp camp, bool shown, int startFrame) {
    // A stage that outlasts its lists may have let go of the sheets.
    RoleDescLib::getRoleDescWithLoad(placement.roleId, kDetailFull, true);
    // One hold for each monster, apart from those that load() took for the listed waves.
    monsterPicRetain(placement.roleId);
    return BasePveBattle::addMonster(placement, camp, shown, startFrame);
}

bool ReduceBloodPveBattle::isBattleOver() {
    if (!isFinished_ && localRole() && localRole()->hp > 0) return false;
    // Any score above zero counts as won, even when the role has died.
    isWon_ = getScore() > 0;
    return true;
}

void ReduceBloodPveBattle::battleEnd() {
    BaseBattle::battleEnd();
    status_->setVisible(false);
    if (getScore() > 0) {
        hud().showSurvivalEnd(getScore());
    } else {
        hud().showDefeat();
    }
    // Sent after a defeat as well, with whatever score there is.
    KAAction::SendCheckOut(getScore(), kNoFriendInvited);
}

}  // namespace kx
