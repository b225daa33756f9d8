#include "world/render/SkillRender.h"

#include "data/SkillTables.h"
#include "world/entity/SkillEntity.h"

namespace kx {

void SkillRender::updateAnime() {
    // A row nearer, so that it is drawn in front of its bearer, and as much higher to make up for it.
    constexpr float kInFront = 10;

    BaseRender::updateAnime();
    auto& object = static_cast<SkillEntity&>(*entity);
    if (const BaseEntity* bearer = object.followEntity; object.isAttached && bearer && bearer->isAlive) {
        const BaseRender& figure = *bearer->render;
        object.setPosition({bearer->x, bearer->y - kInFront});
        flyHeight = figure.getRoleRenderFlyHeight() + figure.getBodySprite()->height() * object.attachHeight + kInFront;
        faceLeft = bearer->isFaceLeft;
        setPosition(object.position());
    }
    if (object.state == SkillState::Flying && isAtAnimationStart()) object.getSkillDesc()->playFlySnd();
}

}  // namespace kx
