// The overlap of two boxes, for the hit test.
#pragma once

#include "engine/base/Geometry.h"

namespace kx::RectUtil {

/// Meant for rectangles that intersect: for disjoint ones a side comes out negative.
constexpr Rect getRectCross(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    return {left, bottom, std::min(a.right(), b.right()) - left, std::min(a.top(), b.top()) - bottom};
}

constexpr float getRectArea(const Rect& rect) {
    return rect.width * rect.height;
}

}  // namespace kx::RectUtil
