// The estimate of the server's clock, and times and dates as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kx {

class TimeManager {
public:
    static TimeManager& getInstance();

    void setServerTime(int serverSeconds);
    /// Seconds since the epoch; the device's own until the server has told its time.
    int getServerTime() const;

    /// A duration. D is whole days; HH, MM and SS have two digits; H, M and S are unpadded. Hours wrap at 24.
    static std::string formatTime(int seconds, std::string_view pattern);
    /// A moment in the device's time zone: YYYY, YY, MMMM (the month's name), MM, M, WW (the weekday's name),
    /// W (its short name), DD, D, HH, H, NN, N (minutes), SS, S.
    static std::string formatDate(int epochSeconds, std::string_view pattern);

private:
    int64_t serverLead_ = 0;  ///< Seconds by which the server's clock is ahead of the device's.
};

/// Short for `TimeManager::getInstance().getServerTime()`.
int serverTime();
/// Seconds from now until a server time; negative once it has passed.
int secondsUntil(int serverSeconds);

}  // namespace kx
