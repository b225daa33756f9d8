// A repeating callback that its owner starts and stops, and that catches up after a long frame.
#pragma once

#include <functional>

#include "engine/base/Object.h"
#include "engine/base/Scheduler.h"

namespace kx {

/// Keep it in a `Ref`: it stops when the last one goes.
class Timer : public Object {
public:
    static constexpr int kForever = 0;

    Timer(std::function<void()> callback, float delay, int repeatTime);
    /// Not running yet. `delay` is in seconds; after `repeatTime` calls it stops itself.
    static Timer* create(std::function<void()> callback, float delay, int repeatTime = kForever) {
        return make<Timer>(std::move(callback), delay, repeatTime);
    }

    /// Does nothing while running.
    void start();
    void stop();
    /// Starts afresh, running or not.
    void reset();

    bool isRunning() const { return frame_.isActive(); }
    /// Calls made since the last start.
    int getCurrentCount() const { return currentCount_; }
    /// Both are ignored while running.
    void setDelay(float delay);
    void setRepeatTime(int repeatTime);

private:
    void update(float elapsedSeconds);

    std::function<void()> callback_;
    float delay_;
    int repeatTime_;
    int currentCount_ = 0;
    float accumulated_ = 0;
    ScheduledCall frame_{this};
};

}  // namespace kx
