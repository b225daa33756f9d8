/*
 * Moves a node either by jumps that are taken back at the end or by equal steps round a circle.
 */
#include "world/view/SceneActions.h"

#include <numbers>

#include "engine/base/VisualRandom.h"
#include "engine/scene/Director.h"

namespace kx {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

void ShakeAction::onStart() {
    consumed_ = 0;
    offset_ = {};
}

void ShakeAction::update(float t) {
    // Waits for a whole interval since the last one counted. The final update, at t = 1, gets past
    // this and sets the offset to zero.
    if (t < 1 && t * duration() - consumed_ < interval_) return;
    consumed_ += interval_;
    const auto jump = [&] { return t < 1 ? VisualRandom::between(-amplitude_, amplitude_) : 0; };
    // Taking off the old offset first lets something else move the node meanwhile, and keeps the
    // jumps from adding up.
    const Vec2 rest = target()->position() - offset_;
    offset_ = {jump(), jump()};
    target()->setPosition(rest + offset_);
}

// A turn of 2 s at 60 frames a second goes in steps of 3 degrees; zero seconds gives a step of 0.
CircleAction::CircleAction(float seconds, Vec2 centre, float radius)
    : IntervalAction(seconds),
      centre_(centre),
      radius_(radius),
      radiansPerFrame_(seconds > 0 ? kFullTurn * Director::instance().frameInterval() / seconds : 0) {}

void CircleAction::update(float) {
    angle_ = std::fmod(angle_ + radiansPerFrame_, kFullTurn);
    target()->setPosition(centre_ + Vec2{std::sin(angle_), std::cos(angle_)} * radius_);
}

}  // namespace kx
