// What hits do to a role: hit points, flinching, flight, death and loot.
#include "core/net/KAAction.h"
#include "data/MonsterTables.h"
#include "data/RoleTables.h"
#include "data/SkillTables.h"
#include "data/SysConfig.h"
#include "world/battle/BasePveBattle.h"
#include "world/battle/Drop.h"
#include "world/combat/BattleEffects.h"
#include "world/combat/Buff.h"
#include "world/combat/BuffFactory.h"
#include "world/entity/MonsterEntity.h"
#include "world/entity/PlayerEntity.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr int kComboLapseTicks = 90;
constexpr int kMostAirHitsOnPlayer = 9;
constexpr float kDeathLeap = 20;
constexpr float kDeathDrift = 5;
constexpr float kReviveBlast = 5;

}  // namespace

int RoleEntity::setHp(int value) {
    const int oldHp = hp;
    if (applyHp(value) && hp != oldHp) onHpChanged(oldHp);
    return hp;
}

void RoleEntity::setBuffHp(int value) {
    const int oldHp = hp;
    buffHp = value;
    hasBuffHp = true;
    hp = baseHp + value;
    applyHp(hp);
    if (hp != oldHp) onHpChanged(oldHp);
}

// Buff hit points go first. With `baseHp` 80 and `buffHp` 30, a hit of 20 brings the value to 90
// and leaves 80 + 10; a hit of 50 brings it to 60, which is below `baseHp`, so that becomes 60 and
// the extra is gone. Healing without extra points stops at the maximum.
bool RoleEntity::applyHp(int value) {
    if (isInvincible || hp <= 0 || isDead) return false;
    isAggro = true;
    value = std::max(0, std::min(value, buffHp + maxHp()));
    if (value <= baseHp) {
        baseHp = value;
        buffHp = 0;
        hasBuffHp = false;
    } else if (hasBuffHp) {
        buffHp = value - baseHp;
    } else {
        baseHp = std::min(value, maxHp());
    }
    hp = baseHp + buffHp;
    if (hp <= 0) goDie(0);
    return true;
}

void RoleEntity::attacked(int damage, bool fromRight, const SkillDescribe& skill) {
    // A shield is charged with the whole damage, and `hp` is left alone.
    if (buff && buff->hasShield()) {
        buff->setShieldHp(buff->shieldHp() - damage);
    } else {
        setHp(hp - damage);
    }
    if (hp < 1) {
        goDie(fromRight ? 1 : -1);
        getRoleDesc()->playDeadSnd();
        return;
    }
    // Counted before the test below, so the hit that reaches the limit already fails to lift the
    // role again.
    if (state == RoleState::StrikeOut) countAirHit();
    if (getSuperArmor() || skill.hurtType == HurtType::NoEffect || isForcedToGround) return;

    comboHits = 0;
    skillIndex = kNoSkillSlot;
    hitRecover = -std::max(hitRecover, skill.attackedHitRecover);
    isBusy = true;
    const float direction = fromRight ? 1 : -1;
    // A role rising or falling is launched by any hit that gets this far, even one that would only
    // make it flinch on the ground.
    if (flyVz != 0 || skill.hurtType == HurtType::StrikeOut) {
        launch(direction, skill);
    } else {
        hitVx = direction * skill.hitSpeedX;
        hitDecel = skill.hitSpeedA;
        state = RoleState::Injured;
        getRoleDesc()->playInjureSnd();
    }
}

void RoleEntity::countAirHit() {
    if (asPlayer(this)) {
        // The tenth hit in one flight brings a player down. A boss comes down at the hit its
        // `counterattack` names, and at 0 it has no limit.
        if (++airHits > kMostAirHitsOnPlayer) forceToGround();
    } else if (getRoleType() == RoleType::Boss) {
        const AiDesc* ai = asMonster(this)->aiDesc();
        if (ai && ai->counterattack > 0 && ++airHits >= ai->counterattack) forceToGround();
    }
}

void RoleEntity::launch(float direction, const SkillDescribe& skill) {
    // It turns to face the hitter: a blow to the right comes from the left.
    isFaceLeft = direction > 0;
    state = RoleState::StrikeOut;
    if (flyVz == 0 || skill.attackOnAir == 1) {
        flyVz = skill.flySpeedH;
    } else if (skill.attackOnAir == 0 && flyVz < 0) {
        // A falling role bounces: at a speed of -8, with gravity 1 and a factor of 0.5, it rises
        // at (8 - 1) * 0.5 = 3.5.
        flyVz = (-flyVz - SysConfig::gravity) * skill.attackOnAirSpeed;
    } else {
        return;
    }
    flyVx = direction * skill.flySpeedX;
}

void RoleEntity::knockIntoAir(float upSpeed, float sideSpeed) {
    flyVz = upSpeed;
    flyVx = sideSpeed;
    state = RoleState::StrikeOut;
    isBusy = true;
}

void RoleEntity::flyCtrl() {
    if (!isAirborne()) return;
    // The speed test lets a leap start from the ground, where `z` is still 0.
    if (z <= 0 && flyVz <= 0) {
        // Cleared before removeCmdRefuse, which would otherwise take the role for airborne and
        // return early.
        z = flyVz = flyVx = 0;
        comboIndex = 0;
        isForcedToGround = false;
        airHits = 0;
        removeCmdRefuse(true);
        return;
    }
    z += flyVz;
    flyVz -= SysConfig::gravity;
    x += flyVx;
}

void RoleEntity::hitCtrl() {
    if (buff && buff->isConfined()) {
        hitRecover = 0;
        hitVx = hitDecel = 0;
        return;
    }
    if (hitRecover == 0) {
        const float slower = hitVx > 0 ? hitVx - hitDecel : hitVx + hitDecel;
        if ((slower > 0) == (hitVx > 0)) {
            // Moves by the old speed, then slows. From 10 with a deceleration of 4 it slides 10,
            // then 6, and stops when 2 would turn to -2.
            x += std::exchange(hitVx, slower);
        } else {
            hitVx = hitDecel = 0;
        }
    } else if (RoleStateUtil::isInjureState(state)) {
        // During the hit stop the role trembles, first away from what it faces.
        const bool isBack = shakeOffset * facing() < 0;
        const float jolt = facing() * (isBack ? shakeFront : -shakeBack);
        x += jolt;
        shakeOffset += jolt;
        return;
    }
    // Takes back the sum of the jolts, so the trembling leaves no shift in position.
    x -= std::exchange(shakeOffset, 0.0f);
}

void RoleEntity::steady() {
    z = flyVz = flyVx = 0;
    hitVx = hitDecel = 0;
    shakeOffset = shakeBack = shakeFront = 0;
}

void RoleEntity::attackEffect(int count, bool hit, const SkillDescribe& skill) {
    BaseEntity::attackEffect(count, hit, skill);
    const int oldHits = comboHits;
    // A combo last fed at frame 100 goes on with a hit up to frame 190; after that the count
    // starts afresh.
    comboHits = lastHitFrame + kComboLapseTicks >= getFrame() ? oldHits + count : count;
    lastHitFrame = getFrame();
    if (isLocal) {
        if (comboLevel(comboHits) != comboLevel(oldHits)) getRoleDesc()->playComboDialogue(comboLevel(comboHits));
        KAAction::PushHitNumber(comboHits);
    }
    getRoleDesc()->playHitSnd();
}

void RoleEntity::goDie(int direction) {
    if (std::exchange(isDead, true)) return;
    getRoleDesc()->playLoseDialogue();
    const float drift = (direction == 0 ? -facing() : static_cast<float>(direction)) * kDeathDrift;
    if (isAirborne()) {
        // Keeps the speed of a flight under way and sets StrikeOut, from which landing leads on to
        // Death.
        knockIntoAir(flyVz, flyVx);
    } else {
        knockIntoAir(kDeathLeap, drift);
    }
    if (buff) buff->dieStopEffect();
    if (getRoleType() == RoleType::Boss) pickUp(false);
    if (isShown) BattleEffects::playOnce("siwangbiaoxue_1", bodyCentre());
}

void RoleEntity::destroy() {
    const RoleType type = getRoleType();
    // A role removed while still alive drops nothing here.
    if (!isAlive && (type == RoleType::Monster || type == RoleType::Elite || type == RoleType::Trap)) pickUp(true);
    if (!isAlive && isShown && type != RoleType::Boss && type != RoleType::Trap && currentBattle()) {
        BattleEffects::playOnce("siwangtexiao_1", bodyCentre());
    }
    BaseEntity::destroy();
    buffFactory.reset();
    property = nullptr;
}

void RoleEntity::pickUp(bool onGround) {
    BasePveBattle* battle = currentPveBattle();
    if (!battle) return;
    // The list is emptied as it is read, so the same loot cannot fall twice.
    for (const Loot& loot : std::exchange(drops, {})) battle->addDrop(Drop::create(loot, *this, onGround));
}

void RoleEntity::resLiveFly() {
    currentWorld()->forEachEnemyOf(*this, [this](RoleEntity& enemy) {
        // Each enemy is thrown away from this role and turned to face it.
        const bool standsLeft = x > enemy.x;
        enemy.knockIntoAir(kReviveBlast, standsLeft ? -kReviveBlast : kReviveBlast);
        enemy.isFaceLeft = !standsLeft;
    });
}

void RoleEntity::attractMonster(int time, Vec2 centre, int range) {
    currentWorld()->forEachEnemyOf(*this, [&](RoleEntity& enemy) {
        if (enemy.buff) enemy.buff->setAttractMonster(time, centre, range);
    });
}

}  // namespace kx
