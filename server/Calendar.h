// Days and hours in the server's time zone, which the client is assumed to share.
#pragma once

#include <ctime>

namespace server {

constexpr int kSecondsPerDay = 24 * 60 * 60;

inline std::tm localTime(std::time_t epochSeconds) {
    std::tm parts{};
    localtime_r(&epochSeconds, &parts);
    return parts;
}

/// Goes up by one at each local midnight.
inline int dayNumber(std::time_t epochSeconds) {
    return static_cast<int>((epochSeconds + localTime(epochSeconds).tm_gmtoff) / kSecondsPerDay);
}

}  // namespace server
