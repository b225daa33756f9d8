// Calls that come with the frames: every frame, at an interval, or once.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Object.h"

namespace kx {

/// One scheduled call; it ends with this handle. Keep it as a member. Nodes have theirs built in (`Node::schedule`).
/// Starting it again replaces the call, and it may be cancelled or destroyed from inside the call.
class ScheduledCall {
public:
    using Callback = std::function<void(float elapsedSeconds)>;

    /// An `owner` is kept alive while the call runs.
    explicit ScheduledCall(Object* owner = nullptr) : owner_(owner) {}
    ScheduledCall(const ScheduledCall&) = delete;
    ScheduledCall& operator=(const ScheduledCall&) = delete;
    ~ScheduledCall() { cancel(); }

    /// Lower priorities come first; all of these come before the timed calls.
    void everyFrame(Callback callback, int priority = 0);
    /// First after one interval, and at most once a frame. A running call keeps the time it has already waited.
    void every(float intervalSeconds, Callback callback);
    void once(float delaySeconds, Callback callback);
    void cancel();
    bool isActive() const;
    /// A paused call's time stands still.
    void setPaused(bool paused);

    struct Task;

private:
    void start(Task task);

    Object* owner_;
    bool paused_ = false;
    std::shared_ptr<Task> task_;
};

class Scheduler {
public:
    static Scheduler& instance();

    /// Runs one frame's calls. One scheduled meanwhile starts with the next frame.
    void tick(float elapsedSeconds);

    /// Runs the callback on the main thread at the start of the next tick. Safe on any thread.
    void post(std::function<void()> callback);

private:
    friend class ScheduledCall;

    void runPosted();
    void admitNewTasks();

    std::vector<std::shared_ptr<ScheduledCall::Task>> tasks_;
    std::vector<std::shared_ptr<ScheduledCall::Task>> newTasks_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace kx
