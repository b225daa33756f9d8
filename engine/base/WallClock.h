// The time of day and the calendar. All code asks here, so that tests can set them.
#pragma once

#include <cstdint>
#include <ctime>

namespace kx::WallClock {

/// Since the Unix epoch.
int64_t milliseconds();
std::time_t seconds();

/// The calendar fields of a moment in the device's time zone.
std::tm local(std::time_t moment);
inline std::tm localNow() {
    return local(seconds());
}

/// Detaches the clock from the system's: from now on it moves only by `advance`.
void set(int64_t epochMilliseconds);
/// Attaches the clock to the system's again.
void followSystem();
/// Moves a clock that was `set`; does nothing to the system's.
void advance(double elapsedSeconds);

}  // namespace kx::WallClock
