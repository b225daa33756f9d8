// Chance for things that are only seen or heard: sparks, shakes, jitter. Game rules never draw from here.
#pragma once

#include <cstdint>

namespace kx::VisualRandom {

void seed(uint32_t value);
/// In [low, high).
float between(float low, float high);
/// In [0, count); 0 when count is not positive.
int below(int count);

}  // namespace kx::VisualRandom
