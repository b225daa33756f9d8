/*
 * Charges a monster's buffs and lets them off. onTick() counts each entry up to its cool-down and
 * then offers it once to targetBuff(), which fires the kinds that need no hit. Other kinds stay
 * ready until selectTriggerBuffWithRole() spends them on a target, and firing starts the charge
 * anew.
 */
#include "world/combat/BuffFactory.h"

#include "data/MonsterTables.h"
#include "world/battle/BaseBattle.h"
#include "world/combat/Buff.h"
#include "world/entity/RoleEntity.h"

namespace kx {

void BuffFactory::addBuffEntityWithVect(const MonsterBuffDesc& desc) {
    // Buffs are told apart by address, and the entry keeps that address, so the description must
    // outlive the factory.
    if (std::ranges::find(entries_, &desc, &BuffEntity::desc) == entries_.end()) entries_.push_back({&desc});
}

void BuffFactory::onTick(float) {
    for (BuffEntity& entry : entries_) {
        // With a CD of 3 the entry becomes ready on the third tick, and then stops counting.
        if (entry.isReady || ++entry.ticks < entry.desc->CD) continue;
        entry.isReady = true;
        targetBuff(entry);
    }
}

void BuffFactory::targetBuff(BuffEntity& entry) {
    if (!monster_.isAlive || !monster_.buff) return;
    const MonsterBuffDesc& desc = *entry.desc;
    const auto curseEnemies = [&](void (Buff::*curse)(int)) {
        currentWorld()->forEachEnemyOf(monster_, [&](RoleEntity& enemy) {
            if (enemy.buff) (*enemy.buff.*curse)(desc.time);
        });
    };
    switch (static_cast<BuffKind>(desc.type)) {
        case BuffKind::Chaos: curseEnemies(&Buff::setBeChaos); break;
        case BuffKind::Confinement: curseEnemies(&Buff::setBeConfinement); break;
        case BuffKind::Shield: monster_.buff->setShield(desc.time, desc.damage); break;
        // Returning without the reset leaves the entry ready, so it can wait for a hit.
        default: return;
    }
    resetBuffCD(entry);
}

void BuffFactory::selectTriggerBuffWithRole(RoleEntity& target) {
    if (!target.buff) return;
    for (BuffEntity& entry : entries_) {
        if (!entry.isReady) continue;
        const MonsterBuffDesc& desc = *entry.desc;
        switch (const auto kind = static_cast<BuffKind>(desc.type)) {
            case BuffKind::Burning: target.buff->setBurn(desc.time, desc.damage); break;
            case BuffKind::Poisoned: target.buff->setPoisoning(desc.time, desc.damage); break;
            case BuffKind::MoveSpeed:
                target.buff->setPropChange(kind, desc.percent, desc.time, static_cast<BuffTarget>(desc.target));
                break;
            default: continue;
        }
        // The charge is spent even when the target's buff refuses the effect.
        resetBuffCD(entry);
    }
}

}  // namespace kx
