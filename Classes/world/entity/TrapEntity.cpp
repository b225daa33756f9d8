/*
 * Runs traps as roles that stand still, strike with skills and can be broken. Commands from the
 * role logic are filtered down to standing and skills, and a truce with the local player turns
 * them into standing and also cancels damage. Lost health leads through attacked either to the
 * Damaged state or to goDie, whose exchange on isDead starts the final skill once.
 */
#include "world/entity/TrapEntity.h"

#include "data/MissionTables.h"
#include "data/RoleTables.h"
#include "data/SkillTables.h"
#include "engine/base/Log.h"
#include "world/battle/BasePveBattle.h"
#include "world/combat/DamageRules.h"
#include "world/combat/RoleProperty.h"
#include "world/control/AiCtrl.h"
#include "world/entity/PlayerEntity.h"
#include "world/render/BaseRender.h"

namespace kx {
namespace {

/// A player who is being walked on cannot dodge, so traps and player leave each other alone.
bool isTruce() {
    const PlayerEntity* player = currentBattle()->localPlayer();
    return player && player->isWalkingOn;
}

}  // namespace

bool TrapEntity::initTrap(const TrapDesc& placement, Camp side, int loadMode, int initialState) {
    desc = TrapDescLib::getRoleDescWithLoad(placement.trapId, loadMode, true);
    if (!desc) return false;
    // initProperty builds the property from roleId and level, so both must be set before it runs.
    roleId = placement.trapId;
    level = placement.level;
    setPosition({placement.posX, placement.posY});
    isFaceLeft = placement.isLeft;
    camp = side;
    state = initialState;
    // The cast gives both branches the common type BaseCtrl*; an aiId of 0 selects the simple
    // control.
    finishInit(placement.aiId != 0 ? static_cast<BaseCtrl*>(TrapAiCtrl::createWithId(placement.aiId))
                                   : SimpleAiCtrl::create());

    BasePveBattle* battle = currentPveBattle();
    if (battle && getRoleDesc()->isFall) drops = battle->loot.takeForTrap();
    return true;
}

void TrapEntity::initProperty() {
    property = TrapProperty::create(roleId, level);
}

const TrapDescribe* TrapEntity::getRoleDesc() const {
    return static_cast<const TrapDescribe*>(desc);
}

int TrapEntity::generateCommand() {
    // The role's own choice is made even during a truce, so whatever state it keeps moves on; only
    // the result is replaced.
    const int command = RoleEntity::generateCommand();
    return isTruce() ? RoleCommand::Stand : command;
}

void TrapEntity::processCommand(int command) {
    const bool isSkill = command >= RoleCommand::Skill1 && command <= RoleCommand::Skill4;
    if (isSkill || command == RoleCommand::Stand) RoleEntity::processCommand(command);
    // Lasts until the animation ends, when BaseRender::endAnimation clears it.
    if (isSkill) superArmor = true;
}

void TrapEntity::removeCmdRefuse(bool keep) {
    RoleEntity::removeCmdRefuse(keep);
    // Called at the end of an animation, so a trap still low on health goes back to its damaged
    // look.
    showDamage();
}

void TrapEntity::attacked(int damage, bool, const SkillDescribe& skill) {
    if (isTruce()) return;
    if (setHp(hp - damage) < 1) {
        goDie(0);
        getRoleDesc()->playDeadSnd();
        return;
    }
    showDamage();
    if (!getSuperArmor() && skill.hurtType != HurtType::NoEffect) comboHits = 0;
}

void TrapEntity::showDamage() {
    // With damagedBlood at 40, a trap at 40 percent already qualifies. The isDead test keeps
    // Damaged from replacing the final skill.
    if (isAlive && !isDead && desc->isExplosive && DamageRules::percentOf(hp, maxHp()) <= getRoleDesc()->damagedBlood) {
        startAction(RoleState::Damaged);
    }
}

void TrapEntity::goDie(int) {
    if (!std::exchange(isDead, true)) startAction(RoleState::Skill1);
}

int TrapEntity::getDepth() const {
    // What lies flat on the ground is drawn under everything that stands on it.
    const int length = getRoleDesc()->isOnLand ? static_cast<int>(render->getBodySprite()->height()) : 0;
    return RoleEntity::getDepth() - length;
}

void TrapEntity::destroy() {
    RoleEntity::destroy();
    logLine("remove trap");
}

}  // namespace kx
