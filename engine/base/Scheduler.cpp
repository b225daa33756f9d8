/*
 * Runs timed and per-frame calls from one tick. A tick first runs the callbacks posted from other
 * threads, then admits newly started tasks, runs the due ones and finally drops those that ended.
 * A handle shares its task with the scheduler and cancels by marking it, so the task list never
 * changes while it is being walked.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/base/Singleton.h"

namespace kx {

struct ScheduledCall::Task {
    enum class Kind { EveryFrame, Interval, Once };

    Kind kind;
    Callback callback;
    float interval = 0;
    int priority = std::numeric_limits<int>::max();
    float waited = 0;
    Object* owner = nullptr;
    bool paused = false;
    bool ended = false;

    void run(float elapsedSeconds) {
        waited += elapsedSeconds;
        // Sixty frames of 1/60 s add up to a hair less than a second in floats.
        constexpr float kRoundingSlack = 1e-4f;
        // An interval of 0.5 with frames of 0.2 s fires on the third frame and passes 0.6; the
        // extra 0.1 is not carried over. Per-frame tasks keep interval 0 and so pass at once.
        if (waited + kRoundingSlack < interval) return;
        // Set before the callback, so that the handle already reads as inactive inside it.
        ended = kind == Kind::Once;
        const Ref<Object> keepAlive = owner;
        callback(std::exchange(waited, 0.0f));
    }
};

void ScheduledCall::everyFrame(Callback callback, int priority) {
    start({.kind = Task::Kind::EveryFrame, .callback = std::move(callback), .priority = priority});
}

void ScheduledCall::every(float intervalSeconds, Callback callback) {
    // Read before the start below cancels the old task and lets go of it.
    const float waited = isActive() && task_->kind == Task::Kind::Interval ? task_->waited : 0;
    start(
        {.kind = Task::Kind::Interval, .callback = std::move(callback), .interval = intervalSeconds, .waited = waited});
}

void ScheduledCall::once(float delaySeconds, Callback callback) {
    start({.kind = Task::Kind::Once, .callback = std::move(callback), .interval = delaySeconds});
}

void ScheduledCall::start(Task task) {
    cancel();
    task.owner = owner_;
    task.paused = paused_;
    task_ = std::make_shared<Task>(std::move(task));
    Scheduler::instance().newTasks_.push_back(task_);
}

void ScheduledCall::cancel() {
    // The scheduler's own reference keeps a callback that cancels itself alive until the tick's
    // final sweep.
    if (task_) std::exchange(task_, nullptr)->ended = true;
}

bool ScheduledCall::isActive() const {
    return task_ && !task_->ended;
}

void ScheduledCall::setPaused(bool paused) {
    paused_ = paused;
    if (task_) task_->paused = paused;
}

Scheduler& Scheduler::instance() {
    return singleton<Scheduler>();
}

void Scheduler::tick(float elapsedSeconds) {
    runPosted();
    admitNewTasks();
    for (const auto& task : tasks_) {
        if (!task->ended && !task->paused) task->run(elapsedSeconds);
    }
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

void Scheduler::post(std::function<void()> callback) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(callback));
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> due;
    {
        // Held for the swap only: a callback may post again without deadlock, and that one waits
        // for the next tick.
        const std::scoped_lock lock(postedMutex_);
        due.swap(posted_);
    }
    for (const auto& callback : due) callback();
}

void Scheduler::admitNewTasks() {
    for (auto& task : newTasks_) {
        // Goes after equal priorities, so these run in the order they were started: a new 0 among
        // 0, 0, 5 lands third.
        const auto place = std::ranges::upper_bound(tasks_, task->priority, {}, &ScheduledCall::Task::priority);
        tasks_.insert(place, std::move(task));
    }
    newTasks_.clear();
}

}  // namespace kx
