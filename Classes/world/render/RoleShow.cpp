/*
 * Plays a figure and the skills it throws without a world, in steps no shorter than one tick. Each
 * step advances the figure, dispatches the event of the frame it has reached, and then advances
 * the skills, so a skill thrown in a step already moves in that step. Leaving the stage destroys
 * the skills and the figure.
 */
#include "world/render/RoleShow.h"

#include <algorithm>

#include "data/SkillTables.h"
#include "world/battle/GameType.h"
#include "world/render/BaseRender.h"
#include "world/render/ShowEntities.h"

namespace kx {
namespace {

constexpr float kStepSeconds = 1.0f / kTicksPerSecond;

void step(BaseEntity& entity, float dt) {
    entity.onTick(dt);
    entity.render->onFrame(dt);
}

}  // namespace

RoleShow::RoleShow() = default;
RoleShow::~RoleShow() = default;

RoleShow* RoleShow::getRoleShow(int id, int variant, int state, int loadMode, ShowKind kind) {
    auto* show = make<RoleShow>();
    show->initShow(id, variant, state, loadMode, kind);
    return show;
}

void RoleShow::initShow(int id, int variant, int state, int loadMode, ShowKind kind) {
    auto* entity = make<ShowEntity>();
    // An unknown figure returns before updates are scheduled, which is why update can use
    // showEntity_ unchecked.
    if (!entity->initShow(this, kind, id, variant, loadMode, state)) return;
    showEntity_ = entity;
    scheduleUpdate();
}

void RoleShow::setState(int state) {
    if (showEntity_) showEntity_->setState(state);
    // A full step is credited, so the next update shows the new state without waiting.
    stepTime_ = kStepSeconds;
}

void RoleShow::update(float elapsedSeconds) {
    stepTime_ += elapsedSeconds;
    if (stepTime_ < kStepSeconds) return;
    stepTime_ = 0;  // A slow device slows the figure down; it never skips a frame.

    step(*showEntity_, elapsedSeconds);
    if (const AnimateFrame* frame = showEntity_->render->currentFrame()) eventDispatch(frame->event);
    stepSkills(elapsedSeconds);
}

void RoleShow::stepSkills(float dt) {
    // A skill found dead is destroyed instead of stepped; the line below then drops those that
    // have no render left.
    for (const auto& skill : skills_) skill->isAlive ? step(*skill, dt) : skill->destroy();
    std::erase_if(skills_, [](const auto& skill) { return !skill->render; });
}

void RoleShow::eventDispatch(int skillId) {
    const SkillDescribe* skill = skillId != 0 && showEntity_ ? SkillLib::getSkillDesc(skillId) : nullptr;
    // Stops a ring: if A spawns B and B spawns A, the second A is still in the chain and is
    // ignored. Ids are taken off on the way back, so two branches may still throw the same skill.
    if (!skill || std::ranges::count(dispatching_, skillId) > 0) return;

    const SkillAddOn& addOn = skill->skillAddOn;
    if (skill->type == SkillType::Fly) {
        addSkill(skillId, {addOn.offsetX, addOn.offsetY}, addOn.delay);
    } else if (skill->type == SkillType::Special1) {
        // The shortest list decides: three offsets with two delays throw two objects.
        const size_t count = std::min({addOn.offsetXArr.size(), addOn.offsetYArr.size(), addOn.delayArr.size()});
        for (size_t i = 0; i < count; ++i)
            addSkill(skillId, {addOn.offsetXArr[i], addOn.offsetYArr[i]}, addOn.delayArr[i]);
    }

    dispatching_.push_back(skillId);
    for (const int spawned : skill->effectId) eventDispatch(spawned);
    dispatching_.pop_back();
}

void RoleShow::addSkill(int skillId, Vec2 offset, float delayTicks) {
    auto* skill = make<ShowSkillEntity>();
    // The offset counts from where the figure stands at this moment, and the delay is cut to whole
    // ticks.
    if (skill->initSkillShow(this, showEntity_, skillId, showEntity_->position() + offset, false,
                             static_cast<int>(delayTicks))) {
        skills_.emplace_back(skill);
    }
}

void RoleShow::onExit() {
    Sprite::onExit();
    unscheduleUpdate();
    // The list is emptied before its skills are destroyed, and they go before the figure that cast
    // them.
    for (const auto& skill : std::exchange(skills_, {})) skill->destroy();
    if (const auto entity = std::exchange(showEntity_, nullptr)) entity->destroy();
    removeAllChildren();
}

}  // namespace kx
