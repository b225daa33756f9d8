/*
 * Builds particle effects that remove themselves, and throws one at a random point 10 to 90
 * percent across and 60 to 100 percent up a layer, at one to two times its size.
 */
#include "ui/kit/Stars.h"

#include "engine/base/VisualRandom.h"
#include "engine/scene/ParticleSystem.h"

namespace kx {

ParticleSystem* oneOffParticles(std::string_view file) {
    ParticleSystem* particles = ParticleSystem::create(file);
    if (particles) particles->setRemovesItself(true);
    return particles;
}

void addEff_Star(Node& layer) {
    constexpr int kStarZ = 10;
    const Vec2 place = layer.size().at({VisualRandom::between(0.1f, 0.9f), VisualRandom::between(0.6f, 1)});
    if (Node* star = layer.addChildAt(oneOffParticles("pics/particle/efstar03.plist"), place, kStarZ))
        star->setScale(VisualRandom::between(1, 2));
}

}  // namespace kx
