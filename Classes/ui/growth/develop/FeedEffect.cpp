/*
 * Plays one timeline on the stage: flashes at once, sparks at 0.2 seconds, the climax at 1.1 and
 * an afterglow at 1.6. The places are fixed at the start and don't follow nodes that move later.
 */
#include "ui/growth/develop/FeedEffect.h"

#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kFlightSeconds = 0.4f;
constexpr float kAfterglowDelay = 0.5f;
constexpr int kEffectZ = 998;
constexpr int kAfterglowZ = 1000;

void playOnce(Node* stage, std::string_view name, Vec2 place, int z) {
    stage->addChildAt(EffectManager::getInstance().getAnimEffect(name, 1), place, z);
}

void launchSpark(Node* stage, Vec2 from, Vec2 to) {
    Node* spark = stage->addChildAt(ParticleSystem::create("pics/particle/weibalizi1.plist"), from, kEffectZ);
    // A spark that can't be made is left out, and the rest of the show keeps its timing.
    if (!spark) return;
    spark->run(act::sequence(
        {act::moveBy(kRiseSeconds, {0, 100}), act::easeIn(act::moveTo(kFlightSeconds, to), 2), act::removeSelf()}));
}

}  // namespace

void FeedEffect::playOn(Node* stage) const {
    // Without sources nothing plays and onFlash is not called, so a caller can't rely on it for an
    // empty list.
    if (sources.empty()) return;
    for (const Vec2 source : sources) {
        Node* flash = stage->addChildAt(ui::ImageView::create("tunshiwhite.png"), source, kEffectZ);
        flash->setScale(flashScale);
        flash->setOpacity(0);
        flash->run(act::sequence({act::fadeIn(kFlashSeconds), act::removeSelf()}));
    }
    // Copies the whole effect, since the object may be gone before the delayed steps run.
    const auto launch = [stage, show = *this] {
        for (const Vec2 source : show.sources) launchSpark(stage, source, show.target);
        if (show.onFlash) show.onFlash();
    };
    const auto arrive = [stage, show = *this] {
        playOnce(stage, "choukatexiao_11", show.target, kEffectZ);
        playOnce(stage, show.climax, show.climaxPlace, kEffectZ);
    };
    const auto afterglow = [stage, place = target] { playOnce(stage, "chouketexiao_2", place, kAfterglowZ); };
    // The second wait, 0.5 + 0.4 seconds, is the rise and flight of a spark, so the climax meets
    // its arrival. Changing one means changing both.
    stage->run(act::sequence({act::after(kFlashSeconds, launch), act::after(kRiseSeconds + kFlightSeconds, arrive),
                              act::after(kAfterglowDelay, afterglow)}));
}

}  // namespace kx
