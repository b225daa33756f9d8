/*
 * Works out what a hit brings about through the card in the assist slot that belongs to the
 * hitter's skill. handleBuff() checks the card, the camps and the chance, then calls the matching
 * setter on the Buff of the owner or the target. conjuresNow() and beheadsNow() only answer a
 * question and leave the deed to their callers.
 */
#include "world/combat/CardBuffs.h"

#include "core/player/CardManager.h"
#include "core/util/StringUtil.h"
#include "data/CardTables.h"
#include "world/combat/Buff.h"
#include "world/entity/PlayerEntity.h"

namespace kx {
namespace {

/// Entry 0 of a card's list is its buff, entry 1 the stat that a poison or a burn also cuts.
BuffKind kindAt(const CardDescribe& card, size_t index) {
    // A list that is too short reads as None, which setPoisoning() and setBurn() take to mean no
    // extra cut.
    return index < card.buffIds.size() ? static_cast<BuffKind>(card.buffIds[index]) : BuffKind::None;
}

bool conjures(const CardDescribe& card) {
    return CardLib::isAuxiliarySkill(static_cast<int>(kindAt(card, 0)));
}

bool comesUp(const CardDescribe& card) {
    return StringUtil::triggerProbability(card.value1);
}

/// A card's "target" counts from 1.
BuffTarget targetOf(const CardDescribe& card) {
    // 1 becomes Raise (100) and 2 becomes Cut (101). Other numbers give a value that
    // setPropChange() drops.
    return static_cast<BuffTarget>(static_cast<int>(BuffTarget::Raise) + card.target - 1);
}

bool canBeFrozen(int state) {
    return state == RoleState::Standing || state == RoleState::Running || RoleStateUtil::isInjureState(state);
}

}  // namespace

const CardDescribe* assistCard(BaseEntity& owner, int slot) {
    const PlayerEntity* player = asPlayer(&owner);
    // Null for an owner that is no player, so callers must test the result.
    return player ? player->cardIn(CardManager::getPassivePos(slot)) : nullptr;
}

bool conjuresNow(const CardDescribe& card) {
    return conjures(card) && comesUp(card);
}

void handleBuff(const BaseEntity& hitter, RoleEntity& owner, RoleEntity& target) {
    const CardDescribe* card = assistCard(owner, hitter.skillIndex);
    // The chance is asked last, once everything else allows the buff.
    if (!card || card->buffIds.empty() || !isEnemyCamp(owner.camp, target.camp) || conjures(*card) || !comesUp(*card))
        return;

    // The columns mean the same for each kind handled here: value2 is a fraction, value3 an amount
    // and value5 a time in ticks. A kind uses only those it needs.
    const int time = static_cast<int>(card->value5);
    const float fraction = card->value2;
    const int amount = static_cast<int>(card->value3);
    switch (const BuffKind kind = kindAt(*card, 0)) {
        case BuffKind::SuperArmor: return owner.buff->setSuperArmor(time);
        case BuffKind::Frozen:
            if (canBeFrozen(target.state)) target.buff->setFrozen(time);
            return;
        case BuffKind::Vampire: return owner.buff->setVampire(time, card->value3);
        case BuffKind::BackToBlue: return owner.buff->setBackToBlue(time, amount);
        case BuffKind::Poisoned: return target.buff->setPoisoning(time, amount, kindAt(*card, 1), fraction);
        case BuffKind::Burning: return target.buff->setBurn(time, amount, kindAt(*card, 1), fraction);
        case BuffKind::Shield: return owner.buff->setShield(time, amount);
        case BuffKind::CoolDownCut: return owner.buff->setCDReduce(time, fraction);
        // The amount is an int, which selects the overload that changes a stat by a fixed value; a
        // float would be taken as a share of the base stat.
        default: return owner.buff->setPropChange(kind, amount, time, targetOf(*card));
    }
}

bool beheadsNow(const BaseEntity& hitter, RoleEntity& owner, const RoleEntity& target) {
    const CardDescribe* card = assistCard(owner, hitter.skillIndex);
    if (!card || kindAt(*card, 0) != BuffKind::Beheading) return false;
    // Only a frozen, poisoned or burning target can be beheaded, and the chance is asked only for
    // such a one. The target must have a buff, as it is used unchecked.
    return (target.buff->isFrozen() || target.buff->isPoisoned() || target.buff->isBurning()) && comesUp(*card);
}

}  // namespace kx
