// Who strikes whom in a tick, and what comes of each blow.
#include "core/util/RandomManager.h"
#include "core/util/RectUtil.h"
#include "data/CardTables.h"
#include "data/SkillTables.h"
#include "data/SysConfig.h"
#include "world/battle/BaseBattle.h"
#include "world/combat/BattleEffects.h"
#include "world/combat/Buff.h"
#include "world/combat/BuffFactory.h"
#include "world/combat/CardBuffs.h"
#include "world/combat/DamageRules.h"
#include "world/entity/MonsterEntity.h"
#include "world/entity/PlayerEntity.h"
#include "world/entity/SkillEntity.h"
#include "world/render/BaseRender.h"
#include "world/view/BackgroundLayer.h"

namespace kx {
namespace {

float roll() {
    return RandomManager::getInstance()->getRandomZeroOne();
}

// Adds the buffs in force at the moment of the call; the result is a snapshot that later buffs do
// not change.
PropertyStruct statsOf(const RoleEntity& role) {
    return role.baseStats() + role.buff->getBuffProperTyStruct();
}

/// The role behind a blow; null when it has fallen, or is a monster striking a trap.
RoleEntity* strikerOf(BaseEntity& hitter, const RoleEntity& target) {
    // The hitter may be a thrown or conjured object, whose blows count as those of the role that
    // owns it.
    RoleEntity* owner = owningRole(&hitter);
    if (!owner || !owner->isAlive || (owner->camp == Camp::Monsters && target.camp == Camp::Traps)) return nullptr;
    return owner;
}

// The slot comes from the hitter, which may be a skill object, but the card from the player who
// owns it. Anyone but a player, and an empty slot, gets the plain attack of 100 % and 0.
DamageRules::CardPower powerOf(const BaseEntity& hitter, RoleEntity& owner) {
    const PlayerEntity* player = asPlayer(&owner);
    const CardDescribe* card = player ? player->cardIn(hitter.skillIndex) : nullptr;
    return card ? DamageRules::CardPower{card->effectPercent, card->effectValue} : DamageRules::CardPower{};
}

int bonusOf(const BaseEntity& hitter) {
    // The kind has to be checked before the cast, since only a SkillEntity has a hitValue.
    return hitter.isTargetable == EntityKind::Skill ? static_cast<const SkillEntity&>(hitter).hitValue : 0;
}

/// What a blow does to the one who dealt it.
void repay(RoleEntity& owner, const RoleEntity& target, int damage) {
    // The healing is the buff's own amount, whatever the damage was.
    if (owner.buff->isVampire()) {
        owner.setHp(owner.hp + owner.buff->vampireAmount());
        BattleEffects::healNumber(owner.buff->vampireAmount(), owner.bodyCentre());
    }
    if (target.buff->hasRebound() && owner.camp != Camp::Traps) {
        // This is the damage before any beheading: with 200 damage and a factor of 0.25 the
        // striker loses 50, even if the blow took 1000 hp from the victim.
        const int rebound = static_cast<int>(static_cast<float>(damage) * target.buff->reboundFactor());
        owner.setHp(owner.hp - rebound);
        BattleEffects::hurtNumber(rebound, owner.bodyCentre(), false);
    }
}

}  // namespace

// One pass over the entities per tick. An animation frame names the skill it sets off in `event`,
// with 0 for none; an entity that is dead or still recovering from a hit sets off nothing.
void BaseBattle::battleProcess() {
    for (BaseEntity* entity : entities()) {
        const AnimateFrame* frame =
            entity->isAlive && entity->hitRecover == 0 ? entity->render->currentFrame() : nullptr;
        if (!frame || frame->event == 0 || !battleProcessForSkill(frame->event, *entity)) continue;
        // The assist card gets its chance once the frame's skill has been carried out, whether or
        // not that hit anybody. The null check must come first, as conjuresNow takes a reference.
        if (const CardDescribe* card = assistCard(*entity, entity->skillIndex); card && conjuresNow(*card)) {
            processSkill(*entity, SkillLib::getSkillDesc(card->skillDescId), 0);
        }
    }
}

// Returns false when the skill is unknown, or when a Hurt skill has no visible owner or no attack
// box; its follow-ups and the assist card's skill are then dropped too. A Hurt skill that merely
// misses returns true.
bool BaseBattle::battleProcessForSkill(int skillId, BaseEntity& attacker) {
    const SkillDescribe* skill = SkillLib::getSkillDesc(skillId);
    if (!skill) return false;
    if (skill->isblack) {
        attacker.isBlackScreen = true;
        backgroundLayer()->bossSkillBlackScreen();
    }

    int hits = 0;
    if (skill->type == SkillType::Hurt) {
        RoleEntity* owner = owningRole(&attacker);
        const Rect attackBox = attacker.getAttackRect();
        if (!owner || !owner->isShown || RectUtil::getRectArea(attackBox) == 0) return false;
        hits = strikeAll(attacker, *owner, *skill, attackBox);
        if (hits > 0) attacker.attackEffect(hits, true, *skill);
        // A role striking in person is its own owner and has had its effect above; the check
        // avoids a second one.
        if (hits > 0 && owner != &attacker) owner->attackEffect(hits, false, *skill);
    } else {
        processSkill(attacker, skill, 0);
    }
    // `hits` lets a follow-up depend on success: a quake shakes the screen only if it is above 0.
    // After a skill that is not Hurt it is 0.
    for (const int followUp : skill->effectId) processSkill(attacker, SkillLib::getSkillDesc(followUp), hits);
    return true;
}

int BaseBattle::strikeAll(BaseEntity& attacker, RoleEntity& owner, const SkillDescribe& skill, const Rect& attackBox) {
    int hits = 0;
    for (BaseEntity* entity : entities()) {
        RoleEntity* target = entity->camp != attacker.camp ? asRole(entity) : nullptr;
        if (!target || !target->isAlive || !target->isShown || target->hp <= 0) continue;
        // The distance in depth is tested apart from the boxes, and the limit itself still counts:
        // with an attackAreaY of 30 a target 30 away can be hit, one 31 away cannot.
        if (std::abs(attacker.y - target->y) > skill.attackAreaY) continue;
        const Rect body = target->getBodyRect();
        if (RectUtil::getRectArea(body) == 0 || !body.intersects(attackBox)) continue;

        Rect overlap = RectUtil::getRectCross(body, attackBox);
        // Done after the intersection test, so it shifts only the place where marks, numbers and
        // sparks appear.
        overlap.y += target->y;
        // A control blow only pulls. It does not count as a hit, so it earns no rage and sets off
        // no quake.
        if (skill.hurtType == HurtType::Control1) {
            controlCalc(attacker, *target);
        } else if (attackCalc(attacker, *target, skill, {overlap.centre().x, overlap.top()})) {
            rewardHit(owner, *target, overlap.centre());
            ++hits;
        }
    }
    return hits;
}

void BaseBattle::rewardHit(RoleEntity& owner, RoleEntity& target, Vec2 point) {
    if (MonsterEntity* monster = asMonster(&target)) monster->setBossHit(frame());
    // Both clients of a duel must agree on both players' rage.
    PlayerEntity* player = owner.isLocal || getBattleType() == BattleType::Duel ? asPlayer(&owner) : nullptr;
    if (player) player->setAnger(DamageRules::rageForHit(player->comboHits, SysConfig::attackRage));
    // The combo count goes to the spark only for a local owner; the others' sparks get 0.
    BattleEffects::hitSpark(owner.isLocal ? owner.comboHits : 0, point, owner.roleId);
}

// The order matters. Both stat snapshots and the damage come before handleBuff, so a buff won by
// this blow cannot change its damage. A dodge returns early, and then nobody gains rage or a buff.
bool BaseBattle::attackCalc(BaseEntity& hitter, RoleEntity& target, const SkillDescribe& skill, Vec2 hitPoint) {
    using namespace DamageRules;
    RoleEntity* owner = strikerOf(hitter, target);
    if (!owner) return false;
    const PropertyStruct offence = statsOf(*owner);
    const PropertyStruct defence = statsOf(target);
    if (roll() > hitChance(offence.shooting, defence.dodge)) {
        BattleEffects::dodgeMark(hitPoint);
        return false;
    }

    float force = baseDamage(offence.attack, defence.defense, offence.sunder);
    const bool isCritical = roll() < criticalChance(offence.storm_hit);
    if (isCritical) {
        force *= kCriticalFactor;
        BattleEffects::criticalMark(hitPoint);
    }
    force = reducedDamage(force, defence.damage_reduction, roll());
    // With 300 attack against 200 armour the force is 180, a critical makes it 270, 500 points of
    // reduction and a middle roll about 216, and a frame of 50 % deals about 108.
    const int damage = frameDamage(force, skill.attackFramePercent, powerOf(hitter, *owner), bonusOf(hitter));

    if (PlayerEntity* victim = asPlayer(&target)) victim->setAnger(SysConfig::hitRage);
    handleBuff(hitter, *owner, target);
    int dealt = damage;
    // Comes after handleBuff, so a state which this very blow has put on the victim is already
    // there to be seen.
    if (beheadsNow(hitter, *owner, target)) {
        // Any player resists, so that the two clients of a duel agree on it.
        dealt = beheadingDamage(damage, target.hp, asPlayer(&target) || target.getRoleType() == RoleType::Boss);
        target.buff->setBeheaded(true);
    }

    BattleEffects::hurtNumber(dealt, hitPoint, isCritical);
    if (owner->buffFactory) owner->buffFactory->selectTriggerBuffWithRole(target);
    // The beheaded mark and the triggered buffs are set before this call, so they are in place
    // when the victim takes the damage.
    target.attacked(dealt, !hitter.isFaceLeft, skill);
    repay(*owner, target, damage);
    return true;
}

bool BaseBattle::controlCalc(BaseEntity& hitter, RoleEntity& target) {
    const RoleEntity* owner = strikerOf(hitter, target);
    if (!owner || target.hp <= 0) return false;
    // The pull leads to the owner, even when a skill object did the striking. There is no dodge
    // roll and no damage.
    target.buff->setPull(owner->position());
    return true;
}

}  // namespace kx
