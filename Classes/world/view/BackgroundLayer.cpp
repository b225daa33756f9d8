/*
 * Darkens the stage for two shows that can overlap, a boss skill and a transformation, which share
 * the veil in black_. The flags skillDone_ and morphDone_ tell which show is still running;
 * whichever ends last takes the veil away. Streaks and portrait are children of the veil and so
 * vanish with it. An update cancels the parent's scrolling for the colour and passes the parent's
 * x to the veil.
 */
#include "world/view/BackgroundLayer.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "ui/kit/UITools.h"
#include "world/battle/BaseGame.h"
#include "world/view/EffectManager.h"
#include "world/view/RoleScenes.h"
#include "world/view/ViewLayers.h"

namespace kx {
namespace {

using namespace act;

// These depths do not form one stack: kBlackZ and kColourZ order this layer's children, kStreakZ
// applies inside the veil, and kEffectZ is handed to the world.
enum Depth { kBlackZ = 9, kStreakZ = 10, kColourZ = 20, kEffectZ = 1000 };
constexpr float kShowHeight = 0.65f;  // Of the screen.

/// A line of light that crosses the screen during a transformation.
struct Streak {
    const char* frame;
    Vec2 start;  // In screens.
    float delay;
    float seconds;
};

constexpr Streak kStreaks[]{
    {"bianshentu2.png", {-0.5f, 0.75f}, 0.2f, 0.35f}, {"bianshentu3.png", {-0.5f, 0.8f}, 0.3f, 0.45f},
    {"bianshentu3.png", {-0.5f, 0.7f}, 0.4f, 0.2f},   {"bianshentu4.png", {-0.5f, 0.6f}, 0.5f, 0.4f},
    {"bianshentu4.png", {-1, 0.65f}, 0.6f, 0.5f},
};

}  // namespace

bool BackgroundLayer::init() {
    scheduleUpdate(kAfterTheWorldTicks);
    return true;
}

void BackgroundLayer::update(float) {
    // With the parent at x -300 the colour goes to 300, so the two cancel out.
    if (colour_) colour_->setX(-parent()->x());
    if (black_) black_->follow(parent()->x());
}

void BackgroundLayer::setBackgroundColor(Color color) {
    if (!colour_) colour_ = addChild(ColorLayer::create(color), kColourZ);
    colour_->setColor({color.r, color.g, color.b});
    colour_->setOpacity(color.a);
    // Puts the colour in place now instead of at the next tick.
    update(0);
}

void BackgroundLayer::bossSkillBlackScreen() {
    // A second call before the skill has finished finds the flag already false and does nothing.
    if (std::exchange(skillDone_, false)) darken();
}

void BackgroundLayer::bossSkillBlackScreenFinish() {
    skillDone_ = true;
    brightenWhenDone();
}

void BackgroundLayer::bossMorphEffects(int id) {
    // While a boss skill runs, the show is skipped and morphDone_ keeps its value.
    if (!skillDone_) return;
    morphDone_ = false;
    if (BaseRoleScene* scene = BaseGame::scene()) {
        scene->setSpeed(0);
        playAtLocalRole("bianshentexiao1", 30, whileAlive(scene, [scene] { scene->setSpeed(1); }));
    }
    // Must come before the sweeps, which use black_ without a null check.
    darken();
    sweepStreaks();
    sweepPortrait(id);
}

void BackgroundLayer::bossMorphFinish(bool finished) {
    if (!finished) return;
    playAtLocalRole("bianshentexiao2", 60, whileAlive(this, [this] {
                        morphDone_ = true;
                        brightenWhenDone();
                    }));
}

void BackgroundLayer::darken() {
    if (!black_) black_ = addChild(ScreenVeil::create({0, 0, 0, 178}), kBlackZ);
    update(0);
}

void BackgroundLayer::brightenWhenDone() {
    if (morphDone_ && skillDone_) removeChild(std::exchange(black_, nullptr));
}

void BackgroundLayer::sweepStreaks() {
    const Size screen = visibleSize();
    Sprite* band = Sprite::create("pics/big_pic/bianshentu1.png");
    if (black_->addChildAt(band, ScreenVeil::screenPoint({-0.5f, kShowHeight}), kStreakZ)) {
        // From -0.5 screens, one width brings the band to 0.5, the middle, where it rests for a
        // second.
        band->run(sequence({moveBy(0.1f, {screen.width, 0}), delay(1), moveBy(0.2f, {2000, 0}), removeSelf()}));
    }
    for (const Streak& streak : kStreaks) {
        if (Sprite* line =
                black_->addChildAt(Sprite::fromSheet(streak.frame), ScreenVeil::screenPoint(streak.start), kStreakZ)) {
            line->run(sequence({delay(streak.delay), moveBy(streak.seconds, {2 * screen.width, 0}), removeSelf()}));
        }
    }
}

void BackgroundLayer::sweepPortrait(int id) {
    const auto across = [](float share) { return ScreenVeil::screenPoint({share, kShowHeight}); };
    Node* portrait = black_->addChildAt(UITools::getBossHalfBody(id), across(0), std::numeric_limits<int>::max());
    if (!portrait) return;
    portrait->run(
        sequence({easeOut(moveTo(0.6f, across(0.5f)), 50), delay(0.1f), easeIn(moveTo(0.15f, across(0.47f)), 2),
                  easeOut(moveTo(0.4f, across(1.5f)), 5), removeSelf()}));
}

void BackgroundLayer::playAtLocalRole(const char* effectName, float framesPerSecond, std::function<void()> onEnd) {
    BaseGame* world = currentWorld();
    // With nobody to play at, the callback still runs, or the world's speed would stay 0 and
    // morphDone_ false.
    if (!world || !world->localRole()) return onEnd();
    EffectAnim* effect = EffectManager::getInstance().getAnimEffect(effectName, 1, 2, 0, framesPerSecond);
    effect->setPosition(world->localRole()->position());
    effect->setCallBack(std::move(onEnd));
    world->addEffect(effect, kEffectZ);
}

}  // namespace kx
