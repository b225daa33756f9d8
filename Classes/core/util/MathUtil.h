// Minimum, maximum and magnitude, with a fixed answer when the floats do not compare.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace kx::MathUtil {

constexpr float fmax(float a, float b) {
    return a > b ? a : b;
}
constexpr float fmin(float a, float b) {
    return a < b ? a : b;
}
constexpr int imax(int a, int b) {
    return a > b ? a : b;
}
constexpr int imin(int a, int b) {
    return a < b ? a : b;
}
inline float fabs(float value) {
    return std::fabs(value);
}
constexpr int iabs(int value) {
    return value < 0 ? -value : value;
}

/// The nearest int: for sums and differences of numbers that come from outside.
constexpr int saturate(int64_t value) {
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

}  // namespace kx::MathUtil
