/*
 * Decides once a tick what a monster or a trap does, from its row of the AI table. A monster first
 * picks its target, then asks the machine for a command, which a skill that is due and in reach
 * replaces. A trap casts whatever is due without looking for anyone. The command of the health
 * phase goes to `pmCmd`, apart from the one returned.
 */
#include "world/control/AiCtrl.h"

#include "data/MonsterTables.h"
#include "world/battle/BaseGame.h"
#include "world/combat/DamageRules.h"
#include "world/entity/PlayerEntity.h"

namespace kx {

TableAiCtrl::TableAiCtrl(int aiId) : aiDesc_(AiLib::getAiDesc(aiId)) {
    // Intervals run from the controller's creation, so a skill with 90 in `skillCast` first comes
    // due 90 frames later.
    if (aiDesc_) lastCast_.assign(aiDesc_->skillCast.size(), BaseEntity::getFrame());
}

bool TableAiCtrl::isDue(size_t skill) const {
    return !role->isBusy && BaseEntity::getFrame() - lastCast_[skill] >= aiDesc_->skillCast[skill];
}

int TableAiCtrl::cast(size_t skill) {
    lastCast_[skill] = BaseEntity::getFrame();
    return RoleCommandUtil::getSkillCommandWithIndex(static_cast<int>(skill));
}

int TableAiCtrl::phaseCommand() const {
    if (!aiDesc_ || aiDesc_->pm.empty()) return RoleCommand::None;
    // Of the phases whose threshold the health has fallen to, the highest one counts.
    const auto& [threshold, commands] = *aiDesc_->pm.rbegin();
    // With 50 as the highest threshold, health at 60 percent gives nothing, while 50 percent
    // already counts.
    if (threshold < DamageRules::percentOf(role->hp, role->maxHp())) return RoleCommand::None;
    const auto command = commands.find(role->state);
    return command == commands.end() ? RoleCommand::None : command->second;
}

int AiCtrl::needCommand() {
    if (!aiDesc()) return RoleCommand::Stand;
    // The machine reads the target through `target()`, so it has to be chosen first.
    initTarget();
    if (!role->canAct) return RoleCommand::Stand;

    int command = machine_.needCommand();
    // A due skill that is out of reach is not cast and stays due. If several are cast, the last
    // one gives the command.
    for (size_t skill = 0; target_ && skill < skillCount(); ++skill) {
        if (!isDue(skill)) continue;
        faceDistantTarget();
        if (isInReach(skill)) command = cast(skill);
    }
    pmCmd = target_ ? phaseCommand() : RoleCommand::None;
    if (pmCmd != RoleCommand::None) faceDistantTarget();
    return command;
}

void AiCtrl::initTarget() {
    target_ = nullptr;
    if (role->isDead || !role->canAct) return;
    for (const PlayerEntity* player : currentWorld()->players()) {
        if (!player->isAlive || player->camp != Camp::Players) continue;
        const float distance = role->getDistance(*player);
        // Aggro is not cleared here: once it is set, the nearest player is hunted at whatever
        // distance.
        if (distance < static_cast<float>(aiDesc()->hatredDis)) role->isAggro = true;
        if (role->isAggro && (!target_ || distance < role->getDistance(*target_))) target_ = player;
    }
}

void AiCtrl::faceDistantTarget() {
    // Within a body's width the facing is kept, or it would flip back and forth while the two
    // overlap.
    if (std::abs(target_->x - role->x) > role->getBodyRect().width) role->isFaceLeft = target_->x < role->x;
}

bool AiCtrl::isInReach(size_t skill) const {
    const AiDesc& ai = *aiDesc();
    // A skill that is missing from either table is never in reach.
    return skill < ai.skillDisX.size() && skill < ai.skillDisY.size() &&
           std::abs(target_->x - role->x) <= static_cast<float>(ai.skillDisX[skill]) &&
           std::abs(target_->y - role->y) <= static_cast<float>(ai.skillDisY[skill]);
}

int TrapAiCtrl::needCommand() {
    int command = RoleCommand::Stand;
    for (size_t skill = 0; skill < skillCount(); ++skill) {
        if (isDue(skill)) command = cast(skill);
    }
    pmCmd = phaseCommand();
    return command;
}

}  // namespace kx
