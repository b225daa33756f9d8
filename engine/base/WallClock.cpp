/*
 * Gives the system's time unless one has been set; a single atomic holds either the set time or
 * the marker for following the system.
 */
#include "engine/base/WallClock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace kx::WallClock {
namespace {

constexpr int64_t kFollowsSystem = -1;
// Microseconds keep short frames exact: 1/60 s adds 16667, where whole milliseconds would add 17
// and gain 20 ms in sixty frames.
std::atomic<int64_t> setMicroseconds{kFollowsSystem};

}  // namespace

int64_t milliseconds() {
    // Loaded once, so that the value tested is the value returned.
    if (const int64_t micro = setMicroseconds; micro != kFollowsSystem) return micro / 1000;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::time_t seconds() {
    return milliseconds() / 1000;
}

std::tm local(std::time_t moment) {
    std::tm fields{};
    localtime_r(&moment, &fields);
    return fields;
}

void set(int64_t epochMilliseconds) {
    setMicroseconds = epochMilliseconds * 1000;
}

void followSystem() {
    setMicroseconds = kFollowsSystem;
}

void advance(double elapsedSeconds) {
    if (setMicroseconds != kFollowsSystem) setMicroseconds += std::llround(elapsedSeconds * 1e6);
}

}  // namespace kx::WallClock
