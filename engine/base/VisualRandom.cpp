#include "engine/base/VisualRandom.h"

#include <random>

namespace kx::VisualRandom {
namespace {

std::minstd_rand generator;

}  // namespace

void seed(uint32_t value) {
    generator.seed(value);
}

float between(float low, float high) {
    constexpr int kSteps = 1 << 24;  // As many as a float tells apart.
    return low + (high - low) * static_cast<float>(below(kSteps)) / kSteps;
}

int below(int count) {
    return count > 0 ? static_cast<int>(generator() % static_cast<unsigned>(count)) : 0;
}

}  // namespace kx::VisualRandom
