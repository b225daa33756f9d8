/*
 * Builds the passing sights of a fight with the effect manager and hangs them in the current
 * world, or on a single body. Each public function first asks isWatched() and returns before
 * anything is built when there is no world or it is not shown, so the code behind that test uses
 * the world unchecked. Some effects get their position here, while for others the manager takes
 * the point.
 */
#include "world/combat/BattleEffects.h"

#include "engine/base/VisualRandom.h"
#include "world/battle/BaseGame.h"
#include "world/view/EffectManager.h"

namespace kx::BattleEffects {
namespace {

constexpr float kScale = 2;
constexpr float kFramesPerSecond = 30;
// Critical marks sit just under the numbers' default depth of 10000, dodge marks just above it and
// sparks above both.
constexpr int kCriticalDepth = 9999;
constexpr int kDodgeDepth = 10001;
constexpr int kSparkDepth = 12000;
constexpr float kSparkScatter = 50;

bool isWatched() {
    const BaseGame* world = currentWorld();
    return world && world->isShown();
}

EffectManager& effects() {
    return EffectManager::getInstance();
}

// Callers must have passed isWatched(), because the world is used here without a test.
void place(Node* effect, Vec2 point, int depth) {
    if (effect) effect->setPosition(point);
    currentWorld()->addEffect(effect, depth);
}

}  // namespace

void playOnce(const char* name, Vec2 point, float framesPerSecond) {
    if (isWatched()) place(effects().getAnimEffect(name, 1, kScale, 0, framesPerSecond), point, kEffectDepth);
}

void playOn(Node& body, const char* name) {
    if (!isWatched()) return;
    body.addChildAt(effects().getAnimEffect(name, 1, kScale, 0, kFramesPerSecond), body.size().centre());
}

void playAmongRoles(const char* name, int loops, Vec2 point, int depth) {
    if (!isWatched()) return;
    currentWorld()->roleLayer()->addChildAt(effects().getAnimEffect(name, loops, kScale, 0, kFramesPerSecond), point,
                                            depth);
}

void hitSpark(int comboHits, Vec2 point, int roleId) {
    if (!isWatched()) return;
    // Each axis gets its own offset of up to 50 either way, so the hits of a combo do not pile up
    // on one spot. A hit at (300, 200) sparks somewhere between (250, 150) and (350, 250).
    const Vec2 scatter{VisualRandom::between(-kSparkScatter, kSparkScatter),
                       VisualRandom::between(-kSparkScatter, kSparkScatter)};
    currentWorld()->addEffect(effects().getHurtEffect(comboHits, point + scatter, roleId), kSparkDepth);
}

void dodgeMark(Vec2 point) {
    if (isWatched()) place(effects().getDodgeEffect(), point, kDodgeDepth);
}

void criticalMark(Vec2 point) {
    if (isWatched()) place(effects().getStormHitEffect(), point, kCriticalDepth);
}

void hurtNumber(int value, Vec2 point, bool critical, int depth) {
    if (isWatched()) currentWorld()->addEffect(effects().getHurtNum(value, point, critical), depth);
}

void healNumber(int value, Vec2 point, int depth) {
    // The last argument tells the two kinds apart: false for health, true for mana.
    if (isWatched()) currentWorld()->addEffect(effects().getAddHPorMpNum(value, point, false), depth);
}

void manaNumber(int value, Vec2 point, int depth) {
    if (isWatched()) currentWorld()->addEffect(effects().getAddHPorMpNum(value, point, true), depth);
}

}  // namespace kx::BattleEffects
