/*
 * Shows the percentage by cutting the same fractional window out of the picture and out of the
 * node's box, so the picture is uncovered rather than squeezed.
 */
#include "engine/scene/ProgressSprite.h"

namespace kx {

void ProgressSprite::setPercent(float percent) {
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;  // Not a number counts as 0.
}

void ProgressSprite::draw(Renderer& renderer, const Placement& placement) {
    if (!frame()) return;
    // At 25 % with rate {1, 0} this is {0.25, 1}.
    const Vec2 share = Vec2{1, 1} - changeRate_ * (1 - percent_ / 100);
    // Keeps the window inside the picture: a midpoint of 0 would otherwise start it at -0.125.
    const Vec2 start{std::clamp(midpoint_.x - share.x / 2, 0.0f, 1 - share.x),
                     std::clamp(midpoint_.y - share.y / 2, 0.0f, 1 - share.y)};
    const auto partOf = [&](const Rect& whole) {
        return Rect{whole.origin() + whole.size().at(start), {whole.width * share.x, whole.height * share.y}};
    };
    drawPart(renderer, placement, partOf({{}, frame()->size()}), partOf(localBounds()));
}

}  // namespace kx
