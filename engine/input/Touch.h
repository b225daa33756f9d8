// One finger on the screen.
#pragma once

#include "engine/base/Geometry.h"

namespace kx {

/// Points are in world space: design points from the bottom left.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

}  // namespace kx
