// Watches the times of day at which the server gives free stamina, and asks for it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Scheduler.h"

namespace kx {

class OverallTimer {
public:
    /// A daily clock.
    struct TimerEvent {
        int id = -1;
        std::string clock;  ///< "HH:NN:SS", in the device's time zone.
        bool armed = true;
    };

    OverallTimer();
    /// Ticks once a second from its first use on.
    static OverallTimer& sharedTimer();

    /// Ignored when an event with this id is already held.
    void addTimerEvent(TimerEvent event);
    /// The game keeps its events until the process ends; a test starts again from none.
    void forgetEvents() { events_.clear(); }

private:
    void vupdate();

    std::vector<TimerEvent> events_;
    ScheduledCall tick_;
};

}  // namespace kx
