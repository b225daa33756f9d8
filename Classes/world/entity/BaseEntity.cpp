/*
 * Runs the common tick of an actor, passing a command from its proposal through the filter to its
 * execution before the render steps. It also keeps positions within the world's bounds and
 * releases the parts that `destroy` takes away.
 */
#include "world/entity/BaseEntity.h"

#include "data/SkillTables.h"
#include "world/battle/BaseGame.h"
#include "world/control/BaseCtrl.h"
#include "world/render/BaseRender.h"
#include "world/view/BackgroundLayer.h"

namespace kx {

void BaseEntity::onTick(float dt) {
    // A destroyed entity has no description either, so a late tick stops here before it reaches
    // the cleared render.
    if (!desc || !desc->isLoadComplete(animVariant)) return;
    processCommand(adjustCommand(generateCommand()));
    RefreshBuff(dt);
    render->onTick(dt);
}

void BaseEntity::attackEffect(int, bool hit, const SkillDescribe& skill) {
    // The greater value wins, so a short hit stop never cuts a longer one: 6 against 4 stays 6.
    if (hit) hitRecover = std::max(hitRecover, skill.attackerHitRecover);
}

Rect BaseEntity::getAttackRect() const {
    return render ? render->getAttackRect() : Rect{};
}

Rect BaseEntity::getBodyRect() const {
    return render ? render->getBodyRect() : Rect{};
}

float BaseEntity::getApproximateX(float wanted) {
    const BaseGame& world = *currentWorld();
    if (!hasEnteredArea && world.getBattleType() == BattleType::Survival &&
        (wanted < world.getLeftSide() + kEdgeMargin || wanted > world.getRightSide() - kEdgeMargin)) {
        return wanted;
    }
    // Set for good: once a survival monster has come inside the margins, later calls hold it
    // within the world's bounds. In other battle types this happens on the first call.
    hasEnteredArea = true;
    return world.getApproximateX(wanted);
}

float BaseEntity::getApproximateY(float wanted) {
    return currentWorld()->getApproximateY(wanted);
}

int BaseEntity::getFrame() {
    const BaseGame* world = currentWorld();
    return world ? world->frame() : 0;
}

Vec2 BaseEntity::bodyCentre() const {
    return {x, y + (z + (render ? render->getRoleRenderHeight() : 0)) / 2};
}

void BaseEntity::onShow() {
    if (render) render->onShow();
    isShown = true;
}

void BaseEntity::onHide() {
    if (render) render->onHide();
    isShown = false;
}

void BaseEntity::destroy() {
    // A skill object may end before its animation does.
    if (std::exchange(isBlackScreen, false)) currentWorld()->backgroundLayer()->bossSkillBlackScreenFinish();
    if (ctrl) ctrl->destroy();
    if (render) render->destroy();
    ctrl = nullptr;
    render = nullptr;
    // Cleared last; from here on `onTick` returns at once.
    desc = nullptr;
}

void BaseEntity::setRender(BaseRender* newRender) {
    render = newRender;
    render->initRender(this);
}

}  // namespace kx
