/*
 * Pulls a victim towards a centre by one step per call. The steps grow from call to call and are
 * kept for each axis, so a pull gathers speed until that axis arrives and its step starts over.
 */
#include "world/combat/Attraction.h"

namespace kx {
namespace {

constexpr double kGrowth = 1.1;
/// Keeps the step of a victim that cannot reach the centre within the range of an int.
constexpr int kLongestStep = 10000;
constexpr float kSinking = 5;

int grown(int step) {
    return std::min(static_cast<int>(step * kGrowth), kLongestStep);
}

}  // namespace

Vec2 Attraction::drag(Vec2 position) {
    const Vec2 whole{std::trunc(position.x), std::trunc(position.y)};
    // Only the horizontal distance counts; out of range, the steps do not grow either.
    if (std::abs(centre_.x - whole.x) > static_cast<float>(range_)) return position;

    const Vec2 away = position - centre_;
    const double distance = std::trunc(away.length());
    const auto stride = [distance](int step, float offset) {
        // An offset of (30, 40) with both steps at 22 moves 14 and 19. The zero test avoids
        // dividing by nothing at the centre.
        return distance == 0 ? 0.0f : static_cast<float>(std::trunc(step * kGrowth * (offset / distance)));
    };
    stepX_ = grown(stepX_);
    stepY_ = grown(stepY_);
    const float dx = stride(stepX_, away.x);
    const float dy = stride(stepY_, away.y);

    // Within half a step the victim has arrived and shakes by 1 to alternate sides instead of
    // overshooting.
    if (std::abs(whole.x - centre_.x) <= std::abs(dx) / 2) {
        stepX_ = kFirstStep;
        tremblesRight_ = !tremblesRight_;
        position.x += tremblesRight_ ? 1.0f : -1.0f;
    } else {
        position.x = whole.x - dx;
    }
    if (std::abs(whole.y - centre_.y) <= std::abs(dy) / 2) {
        stepY_ = kFirstStep;
    } else {
        position.y = whole.y - dy - kSinking;
    }
    return position;
}

}  // namespace kx
