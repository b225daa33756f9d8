/*
 * Builds a monster from its placement, then runs its entrance, buffs, boss bar and death. The
 * entrance is a chain of timed stages driven by the tick, and the monster is hidden at first and
 * unable to act until the last one ends. Health changes go to the HUD, and in a mission the death
 * of a boss, or of the last ordinary monster, ends the fight.
 */
#include "world/entity/MonsterEntity.h"

#include "data/MonsterTables.h"
#include "data/RoleTables.h"
#include "data/SkillTables.h"
#include "data/TextManager.h"
#include "engine/base/Log.h"
#include "world/battle/BasePveBattle.h"
#include "world/combat/BattleEffects.h"
#include "world/combat/Buff.h"
#include "world/combat/BuffFactory.h"
#include "world/combat/RoleProperty.h"
#include "world/control/AiCtrl.h"
#include "world/entity/HudBars.h"
#include "world/entity/PlayerEntity.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr int kAppliedAtOnce = 1;
constexpr int kTriggered = 2;

constexpr const char* kRingEffect = "xiaoguaihongquan";
constexpr int kRingLoops = 2;
constexpr const char* kSmokeEffect = "xiaoguaiyanqi";

}  // namespace

bool MonsterEntity::initMonster(const MonsterDesc& placement, Camp side, int loadMode, int initialState) {
    monsterDesc = placement;
    // With an id of 0, `ai_` stays null and the simple controller takes over, so whatever reads
    // `ai_` or `aiDesc()` must allow for null.
    if (placement.aiId != 0) ai_ = AiCtrl::createWithId(placement.aiId);
    BaseCtrl* controller = ai_ ? static_cast<BaseCtrl*>(ai_) : SimpleAiCtrl::create();
    if (!initRole(placement.roleId, 0, placement.level, {placement.posX, placement.posY}, placement.isLeft, side,
                  controller, loadMode, initialState)) {
        // After a failure `buffFactory` has not been created, though `onTick` uses it once the
        // monster is shown, so such a monster must not be put to use.
        return false;
    }
    isAggro = aiDesc() && aiDesc()->isActivation;
    initMonsterBuff();
    if (BasePveBattle* battle = currentPveBattle()) takeLoot(battle->loot);
    // Comes after the buffs, because it passes `buffIds` to the HUD.
    if (placement.isBoss) announceBoss();
    return true;
}

void MonsterEntity::initProperty() {
    property = RoleProperty::create({.profession = roleId, .level = level});
}

void MonsterEntity::initMonsterBuff() {
    buffFactory = std::make_unique<BuffFactory>(*this);
    for (const std::string& id : monsterDesc.monsterBuff) {
        const MonsterBuffDesc* row = MonsterBuffLib::getMonsterBuffDesc(id);
        if (!row) continue;
        // An id is listed whatever its state, as long as the table has a row for it.
        buffIds.push_back(id);
        if (row->buffState == kTriggered) buffFactory->addBuffEntityWithVect(*row);
        if (row->buffState != kAppliedAtOnce) continue;

        const auto kind = static_cast<BuffKind>(row->type);
        if (kind == BuffKind::Offerings) {
            currentBattle()->processSkill(*this, SkillLib::getSkillDesc(row->skillID), 0, row->fixedHurt);
        } else if (kind == BuffKind::Rebound) {
            buff->setReboundHurt(kPermanent, row->percent);
        } else {
            buff->setPropChange(kind, row->percent, kPermanent, static_cast<BuffTarget>(row->target));
        }
    }
}

void MonsterEntity::takeLoot(LootPool& pool) {
    // The boss flag is tested first, so a placement marked both boss and elite draws the boss's
    // loot. `getRoleType` uses the same order.
    if (monsterDesc.isBoss) {
        drops = pool.takeForBoss();
    } else {
        drops = monsterDesc.isElite ? pool.takeForElite() : pool.takeForMonster();
    }
}

void MonsterEntity::announceBoss() {
    const auto& role = static_cast<const RoleDescribe&>(*desc);
    name = tr(fmt::format("monsters.M{}_{}", roleId, level));
    // The current health serves as the bar's maximum too, so this must run while the boss is still
    // unhurt.
    HudBars::startHealth(HudBars::Bar::Boss, {roleId, name, role.getShowLevel(level), role.getBloodNum(level)}, hp, hp);

    BaseBattle& battle = *currentBattle();
    battle.hud().bufferHandle(this);
    battle.hud().setShowFbProgress(false);
    if (const BasePveBattle* mission = battle.asPve())
        battle.hud().showBoss(roleId, mission->isStory() && role.getIsShow(level), buffIds);
}

RoleType MonsterEntity::getRoleType() const {
    if (monsterDesc.isBoss) return RoleType::Boss;
    return monsterDesc.isElite ? RoleType::Elite : RoleType::Monster;
}

const AiDesc* MonsterEntity::aiDesc() const {
    return ai_ ? ai_->aiDesc() : nullptr;
}

void MonsterEntity::setShowMonster(int delay) {
    canAct = false;
    onHide();
    entrance_ = Entrance::Waiting;
    // The extra tick makes up for the countdown being lowered before it is tested. A delay of 0
    // starts the ring on the next countdown, and a delay of 30 on the 31st. Negative delays count
    // as 0.
    entranceTicks_ = std::max(delay, 0) + 1;
    // The effects show one picture a tick. The entrance waits out those ticks rather than the effects themselves,
    // whose end comes with the drawn frames and so would differ from device to device.
    ringTicks_ = kRingLoops * EffectManager::getInstance().frameCount(kRingEffect);
    smokeTicks_ = EffectManager::getInstance().frameCount(kSmokeEffect);
}

void MonsterEntity::onTick(float dt) {
    RoleEntity::onTick(dt);
    if (isShown) {
        buffFactory->onTick(dt);
        // Only ticks on which the boss is shown and alive count towards the next recovery.
        if (monsterDesc.isBoss && isAlive && ++regenTicks_ >= kTicksPerSecond) {
            regenTicks_ = 0;
            setHp(hp + monsterDesc.recoverHp);
        }
    }
    // Must stay outside the test for `isShown`, or a hidden monster would never count down to its
    // appearance.
    tickEntrance();
}

void MonsterEntity::tickEntrance() {
    // The order matters: the counter is lowered only while an entrance is under way and the
    // monster is not dead. Each stage sets the ticks of the next one, so a ring of 8 pictures
    // played twice holds the smoke back for 16 ticks.
    if (entrance_ == Entrance::Done || isDead || --entranceTicks_ > 0) return;
    if (entrance_ == Entrance::Waiting) {
        entrance_ = Entrance::Ring;
        entranceTicks_ = ringTicks_;
        BattleEffects::playAmongRoles(kRingEffect, kRingLoops, position(), getDepth());
    } else if (entrance_ == Entrance::Ring) {
        showMonster_1();
    } else {
        showMonster_2();
    }
}

void MonsterEntity::showMonster_1() {
    entrance_ = Entrance::Smoke;
    entranceTicks_ = smokeTicks_;
    // A depth one greater draws the smoke in front of the monster, which appears behind it and
    // still cannot act.
    BattleEffects::playAmongRoles(kSmokeEffect, 1, position(), getDepth() + 1);
    onShow();
}

void MonsterEntity::showMonster_2() {
    entrance_ = Entrance::Done;
    canAct = true;
}

int MonsterEntity::generateCommand() {
    const int command = RoleEntity::generateCommand();
    const BaseGame& world = *currentWorld();
    const float threshold = world.getLeftSide() + kEdgeMargin;
    // Worked out anew on each call: if every player went back behind the threshold, the monsters
    // would stop again.
    const bool playerHasArrived =
        std::ranges::any_of(world.players(), [&](const PlayerEntity* player) { return player->x >= threshold; });
    return playerHasArrived ? command : RoleCommand::None;
}

void MonsterEntity::onHpChanged(int oldHp) {
    if (monsterDesc.isBoss) {
        HudBars::moveHealth(HudBars::Bar::Boss, hp);
    } else {
        // Ordinary monsters share one bar, so each change claims it anew. A fall from 300 to 240
        // of 500 sends Start 500, Set 300 and MoveTo 240, and the bar moves from the old value.
        HudBars::startHealth(HudBars::Bar::Monster, {roleId}, maxHp(), oldHp);
        HudBars::moveHealth(HudBars::Bar::Monster, hp);
    }
    currentBattle()->hud().bufferHandle(this);
}

void MonsterEntity::removeCmdRefuse(bool keep) {
    RoleEntity::removeCmdRefuse(keep);
    // Runs after the base, so the AI's command replaces whatever is pending by then. The exchange
    // empties it, so that it is carried over only once.
    if (ai_ && ai_->pmCmd != RoleCommand::None) pendingCmd = std::exchange(ai_->pmCmd, RoleCommand::None);
}

void MonsterEntity::goDie(int direction) {
    if (isDead) return;
    RoleEntity::goDie(direction);
    BasePveBattle* battle = currentPveBattle();
    if (!battle) return;

    if (monsterDesc.isBoss) {
        for (BaseEntity* entity : battle->entities()) {
            MonsterEntity* minion = asMonster(entity);
            if (!minion || minion->hp <= 0) continue;
            // Health goes to 0 before the call, because a minion that is itself a boss walks the
            // same list and must skip those already dealt with.
            minion->hp = 0;
            minion->goDie(0);
        }
    } else if (!isLastToFall(*battle)) {
        return;
    }
    battle->makeInvincible(Camp::Players);
    battle->bossDieEffect();
}

bool MonsterEntity::isLastToFall(const BasePveBattle& battle) const {
    return battle.isLastWave() && battle.isAtNormalSpeed() &&
           std::ranges::none_of(battle.entities(), [this](BaseEntity* entity) {
               const MonsterEntity* other = asMonster(entity);
               // Any other boss in the list blocks the ending, even one no longer alive, since a
               // boss's own death brings it about. Otherwise the minions that fall with a boss
               // could set it off a second time.
               return other && other != this && (other->isAlive || other->monsterDesc.isBoss);
           });
}

void MonsterEntity::destroy() {
    RoleEntity::destroy();
    // This points to the controller given to `initRole`, so it is dropped along with the base's
    // own reference.
    ai_ = nullptr;
    if (BasePveBattle* battle = currentPveBattle()) battle->monsterPicRelease(roleId);
    logLine(monsterDesc.isBoss ? "remove monsterBoss" : "remove monster");
}

bool ExplosiveMonsterEntity::initMonster(const MonsterDesc& placement, Camp side, int loadMode, int initialState) {
    if (!MonsterEntity::initMonster(placement, side, loadMode, initialState)) return false;
    // Without an AI row or its cast list, the fuse stays unset and `onTick` never sets off the
    // action.
    if (softAssert(aiDesc() && !aiDesc()->skillCast.empty(), "the monster AI skillCast is NULL"))
        fuseTicks = aiDesc()->skillCast.front();
    return true;
}

void ExplosiveMonsterEntity::onTick(float dt) {
    MonsterEntity::onTick(dt);
    if (!fuseTicks) return;
    // The fuse must fall below 0, not just reach it: from 3 it takes four ticks shown and able to
    // act, and the action starts on the fifth. It stays negative, so later ticks ask for the
    // action again.
    if (*fuseTicks < 0) {
        startAction(RoleState::Skill1);
    } else if (isShown && canAct) {
        --*fuseTicks;
    }
}

}  // namespace kx
