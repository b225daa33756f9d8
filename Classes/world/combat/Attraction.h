// The drag of a whirlpool: each tick it moves its victim a growing step towards the centre.
#pragma once

#include <limits>

#include "engine/base/Geometry.h"

namespace kx {

class Attraction {
public:
    Attraction() = default;
    Attraction(Vec2 centre, int range) : centre_(centre), range_(range) {}

    /// Where the victim is after one tick. Only the horizontal distance counts for the range.
    Vec2 drag(Vec2 position);

private:
    static constexpr int kFirstStep = 20;

    Vec2 centre_;
    int range_ = std::numeric_limits<int>::max();
    int stepX_ = kFirstStep;
    int stepY_ = kFirstStep;
    /// A victim at the centre trembles from side to side.
    bool tremblesRight_ = false;
};

}  // namespace kx
