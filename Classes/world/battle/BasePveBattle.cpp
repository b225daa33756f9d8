/*
 * Runs a mission as a row of waves. `load` walks all of them once to count loot holders, add up
 * the monsters' blood and fetch figures, and `enterBattle` turns those sums into potions and calls
 * the first wave. After that a tick that finds no entity in the monsters' camp asks for the next
 * wave. `currentWave_` counts the waves that have come, so it is also the index of the next one,
 * and the current wave sits at that index minus one.
 */
#include "world/battle/BasePveBattle.h"

#include "data/MissionTables.h"
#include "data/RoleTables.h"
#include "world/battle/Drop.h"
#include "world/entity/MonsterEntity.h"
#include "world/entity/TrapEntity.h"

namespace kx {
namespace {

/// The start frame of the appearance group that covers a placement; -1, which is at once, after the last group.
int startFrameOf(const WaveDesc& wave, int placement) {
    // With groups of 2 at frame 0 and 3 at frame 60, placement 3 passes the first group, becomes 1
    // and gets 60; placement 5 runs past both and gets -1. A negative count is taken as 0, so it
    // cannot push the index up.
    for (const AppearDesc& group : wave.appears) {
        if (placement < group.counts) return group.frame;
        placement -= std::max(group.counts, 0);
    }
    return -1;
}

}  // namespace

bool BasePveBattle::load(int levelId, const FighterList& fighters) {
    if (!BaseBattle::load(levelId, fighters)) return false;
    for (const WaveDesc& wave : pveDesc().waves) {
        // Compares addresses, which works because the loop holds a reference. For later waves the
        // flag is false here, and `loadWave` passes true when the wave before them arrives.
        const bool isFirst = &wave == &pveDesc().waves.front();
        for (const MonsterDesc& placement : wave.monsters) {
            const RoleDescribe* role = RoleDescLib::getRoleDescWithLoad(placement.roleId, kDetailFull, isFirst);
            if (!role) continue;
            // Counted once per placement, so a role placed three times needs three releases.
            monsterPicRetain(placement.roleId);
            if (!placement.isElite) ++loot.holders;
            totalMonsterBlood_ += role->getProp(placement.level).blood;
        }
        for (const TrapDesc& placement : wave.traps) {
            const TrapDescribe* trap = TrapDescLib::getRoleDescWithLoad(placement.trapId, kDetailFull, true);
            if (trap && trap->isFall) ++loot.holders;
        }
    }
    // Has to wait for the loops, which settle the number of holders.
    loot.shareGoldAmongHolders();
    return true;
}

void BasePveBattle::loadWave(int index) const {
    if (index < 0 || index >= std::ssize(pveDesc().waves)) return;
    for (const MonsterDesc& placement : pveDesc().waves[index].monsters)
        RoleDescLib::getRoleDescWithLoad(placement.roleId, kDetailFull, true);
}

void BasePveBattle::enterBattle() {
    // The base goes first, since the next line needs the local role.
    BaseBattle::enterBattle();
    loot.stockPotions(totalMonsterBlood_, localRole()->maxHp());
    hud().initFbProgress(static_cast<int>(pveDesc().waves.size()));
    nextWave();
}

void BasePveBattle::onTick(float dt) {
    BaseBattle::onTick(dt);
    for (Drop* drop : drops_) drop->onTick(dt);
    std::erase_if(drops_, [](const Drop* drop) { return drop->state() == Drop::State::Collected; });
    // Traps have a camp of their own and do not hold up the next wave. Once the last wave has
    // come, the call does nothing.
    if (!hasEntityOf(Camp::Monsters)) nextWave();
}

void BasePveBattle::leave() {
    BaseBattle::leave();
    drops_.clear();
}

float BasePveBattle::getLeftSide() const {
    return currentWave_ > 0 ? pveDesc().waves[currentWave_ - 1].leftSide : BaseBattle::getLeftSide();
}

float BasePveBattle::getRightSide() const {
    return currentWave_ > 0 ? pveDesc().waves[currentWave_ - 1].rightSide : BaseBattle::getRightSide();
}

bool BasePveBattle::isLastWave() const {
    return currentWave_ == std::ssize(pveDesc().waves);
}

bool BasePveBattle::isStory() const {
    const AreaDesc* area = AreaLib::getAreaDesc(pveDesc().getAreaId());
    return !area || area->type == PveMode::Story;
}

void BasePveBattle::nextWave() {
    if (isLastWave()) return;
    const WaveDesc& wave = pveDesc().waves[currentWave_];
    addMonsters(wave);
    for (const TrapDesc& placement : wave.traps) addTrap(placement, Camp::Traps);
    // The first wave raises the count from 0 to 1: the display gets 1, and `loadWave(1)` below
    // fetches the second wave.
    hud().setFbProgress(++currentWave_);
    // In the background, so that the next wave comes without a stutter.
    loadWave(currentWave_);
}

void BasePveBattle::addMonsters(const WaveDesc& wave) {
    const auto add = [&](int index) {
        addMonster(wave.monsters[index], Camp::Monsters, false, startFrameOf(wave, index));
    };
    // The boss joins after the others but keeps its own index, so its start frame still follows
    // its place in the wave.
    int lastBoss = -1;
    for (int index = 0; index < std::ssize(wave.monsters); ++index) {
        if (wave.monsters[index].isBoss) {
            lastBoss = index;
        } else {
            add(index);
        }
    }
    if (lastBoss >= 0) add(lastBoss);
}

MonsterEntity* BasePveBattle::addMonster(const MonsterDesc& placement, Camp camp, bool shown, int startFrame) {
    const RoleDescribe* role = RoleDescLib::getRoleDesc(placement.roleId);
    if (!role) return nullptr;
    MonsterEntity* monster = role->isExplosive ? ExplosiveMonsterEntity::create() : MonsterEntity::create();
    monster->initMonster(placement, camp, kDetailFull, RoleState::Standing);
    if (shown) {
        monster->onShow();
    } else {
        monster->setShowMonster(startFrame);
    }
    addLoaded(monster);
    return monster;
}

void BasePveBattle::addTrap(const TrapDesc& placement, Camp camp) {
    TrapEntity* trap = TrapEntity::create();
    if (!trap->initTrap(placement, camp, kDetailFull, RoleState::Standing)) return;
    trap->onShow();
    addLoaded(trap);
}

bool BasePveBattle::isBattleOver() {
    // The base test has to run first because it sets `isWon_`. A defeat ends the battle in any
    // wave, a victory only when the last one has come: with three waves and a count of 2, the
    // battle goes on.
    return BaseBattle::isBattleOver() && (!isWon_ || isLastWave());
}

void BasePveBattle::bossDieEffect() {
    // The exchange sets the flag and tests its old value, so a second call stops here.
    // `showKnockOut` keeps a flag of its own, as a subclass can call it directly.
    if (!std::exchange(isDecided_, true)) showKnockOut();
}

void BasePveBattle::showKnockOut() {
    if (std::exchange(isKnockOutShown_, true)) return;
    hud().showKnockOut();
    localRole()->getRoleDesc()->playWinDialogue();
}

void BasePveBattle::monsterPicRelease(int roleId) {
    const auto count = monsterPicCounts_.find(roleId);
    // The count drops only for a known role. Of three retained, the first two releases return
    // here, and the third reaches 0 and goes on to the unloading.
    if (count == monsterPicCounts_.end() || --count->second > 0) return;
    monsterPicCounts_.erase(count);
    // The role may live on as somebody's transformation, or in a monster that was not counted.
    const RoleDescribe* role = RoleDescLib::getRoleDesc(roleId);
    const auto usesIt = [role](const BaseEntity* entity) {
        return entity->desc == role || entity->transformDesc == role;
    };
    if (role && std::ranges::none_of(entities(), usesIt)) role->unload();
}

void BasePveBattle::addDrop(Drop* drop) {
    drops_.emplace_back(drop);
}

void BasePveBattle::pickUpAllDrops() {
    // Nothing is erased here; `onTick` removes a drop once its state is `Collected`.
    for (Drop* drop : drops_) drop->pickUp();
}

}  // namespace kx
