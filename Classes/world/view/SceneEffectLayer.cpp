/*
 * Swaps the layer's particles for those that the given background names.
 */
#include "world/view/SceneEffectLayer.h"

#include "data/WorldTables.h"
#include "engine/scene/ParticleSystem.h"

namespace kx {

bool SceneEffectLayer::setInfo(int backgroundId) {
    // Comes first, so the old particles are gone even when the result is false.
    removeAllChildren();
    const BackgroundDescribe* background = BackgroundLib::getBgDesc(backgroundId);
    if (!background || background->bgEffectName.empty()) return false;
    auto* particles = ParticleSystem::create("pics/particle/" + background->bgEffectName);
    if (!particles) return false;
    particles->recipe().spread = {width(), 0};
    addChildAt(particles, size().at({0.5f, 1}), 2);
    return true;
}

}  // namespace kx
