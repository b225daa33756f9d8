// Polls the chat server, which also brings the moves of the other roles in the city.
#pragma once

#include "engine/base/Scheduler.h"

namespace kx {

class GetChatTrigger {
public:
    static constexpr float kIntervalSeconds = 5;

    static GetChatTrigger& getInstance();

    /// Starts polling, for the rest of the process. Calling it again starts no second poller.
    void init();
    void stop() { poll_.cancel(); }

private:
    static void GetMessageLoop();

    ScheduledCall poll_;
};

}  // namespace kx
