/*
 * Runs a skill object from its placing to its end. It flies until flyCount_ reaches zero, counted
 * by ticks or by finished animations, then bursts or ends; generateCommand chooses the step and
 * processCommand carries it out. When the figure finishes an animation it calls removeCmdRefuse,
 * which turns Create into Flying and ends an object that was Bombing. initSkill must succeed
 * first, because the later steps read the skill from desc.
 */
#include "world/entity/SkillEntity.h"

#include "data/SkillTables.h"
#include "engine/base/Log.h"
#include "world/entity/RoleEntity.h"
#include "world/render/SkillRender.h"

namespace kx {

bool SkillEntity::initSkill(BaseEntity* caster, int skillId, Vec2 place, bool faceLeft, Camp side, int delayTicks,
                            bool canFlyOut, int slot) {
    const SkillDescribe* skill = SkillLib::getSkillDescWithLoad(skillId, true);
    if (!skill) return false;
    desc = skill;
    owner = caster;
    setPosition(place);
    isFaceLeft = faceLeft;
    camp = side;
    delay_ = delayTicks;
    noClamp_ = canFlyOut;
    skillIndex = slot;

    state = skill->hasCreateState ? SkillState::Create : SkillState::Flying;
    if (skill->hasCreateState) skill->playBeginSnd();
    // With any other fly type flyCount_ stays 0 unless setflyCount is called, so the first command
    // is already Burst or End.
    if (skill->getFlyType() == FlyType::ByFrame) flyCount_ = static_cast<int>(skill->skillAddOn.flyFrame);
    if (skill->getFlyType() == FlyType::ByCycle) flyCount_ = static_cast<int>(skill->skillAddOn.flyCycle);
    initRender();
    return true;
}

void SkillEntity::initRender() {
    setRender(SkillRender::create());
}

const SkillDescribe* SkillEntity::getSkillDesc() const {
    return static_cast<const SkillDescribe*>(desc);
}

void SkillEntity::onTick(float dt) {
    // A delay of 3 uses up three ticks; the flight starts to count on the fourth.
    if (delay_ > 0) {
        --delay_;
        return;
    }
    if (getSkillDesc()->getFlyType() == FlyType::ByFrame && flyCount_ > 0) --flyCount_;
    if (followEntity) {
        if (!followEntity->isAlive) isAlive = false;
        if (followEntity->isShown && !isShown) onShow();
        isShown = followEntity->isShown;
    }
    BaseEntity::onTick(dt);
}

int SkillEntity::generateCommand() {
    // kEndless (-1) is nonzero and the countdowns touch positive counts alone, so such a flight
    // never runs out. A burst begun by contact stops the movement even with count left.
    if (flyCount_ != 0) return state == SkillState::Bombing ? Burst : Fly;
    return getSkillDesc()->hasEffectState != 0 ? Burst : End;
}

void SkillEntity::processCommand(int command) {
    if (command == Fly) {
        x += facing() * getSkillDesc()->skillAddOn.flySpeedX;
        y += getSkillDesc()->skillAddOn.flySpeedY;
    } else if (command == Burst) {
        burst();
    } else {
        isAlive = false;
    }
}

void SkillEntity::burst() {
    // Burst is commanded again while the animation plays; the exchange keeps the sound to the
    // first time.
    if (std::exchange(state, SkillState::Bombing) != SkillState::Bombing) getSkillDesc()->playBombSnd();
}

void SkillEntity::removeCmdRefuse(bool) {
    if (getSkillDesc()->getFlyType() == FlyType::ByCycle && flyCount_ > 0) --flyCount_;
    if (state == SkillState::Bombing) {
        isAlive = false;
    } else {
        state = SkillState::Flying;
    }
}

void SkillEntity::attackEffect(int count, bool hit, const SkillDescribe& skill) {
    constexpr int kBurstsOnContact = 2;
    BaseEntity::attackEffect(count, hit, skill);
    // A value of 1 bursts only when the flight runs out, 2 or more also on contact.
    if (getSkillDesc()->hasEffectState >= kBurstsOnContact) burst();
}

float SkillEntity::getApproximateX(float wanted) {
    return noClamp_ ? wanted : BaseEntity::getApproximateX(wanted);
}

float SkillEntity::getApproximateY(float wanted) {
    return noClamp_ ? wanted : BaseEntity::getApproximateY(wanted);
}

void SkillEntity::destroy() {
    BaseEntity::destroy();
    owner = nullptr;
    followEntity = nullptr;
    logLine("remove skillEntity");
}

// The constructor's EntityKind::Skill mark is what makes the cast valid.
RoleEntity* owningRole(BaseEntity* entity) {
    while (entity && entity->isTargetable == EntityKind::Skill) entity = static_cast<SkillEntity*>(entity)->owner;
    return asRole(entity);
}

}  // namespace kx
