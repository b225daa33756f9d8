// Loads every table on a worker thread, in lock-step with the main thread, so that the start-up screen keeps moving.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace kx {

class BackgroundWork;

/// After each loader the worker waits for the main thread's next `poll`. No table may be read before that gives 100.
class LoadRes {
public:
    using Loader = std::function<void()>;

    static LoadRes& getInstance();
    static void startLoading() { getInstance().start(); }
    /// Every loader of the game, in the order in which they run.
    static std::vector<Loader> loadDesc();

    explicit LoadRes(std::vector<Loader> loaders);
    /// Lets the loader that is running finish, and skips the rest.
    ~LoadRes();

    /// Only the first call counts: nothing loads twice.
    void start();
    /// For the main thread, once a frame; never blocks. Gives the percentage and lets the worker go on.
    int poll();
    int getPercent() const { return percentOf(done_); }

private:
    int total() const { return static_cast<int>(loaders_.size()); }
    int percentOf(int done) const;
    void runLoaders();
    void targetMakeHandle();

    const std::vector<Loader> loaders_;
    std::atomic<int> done_ = 0;
    std::atomic<int> answered_ = 0;         // The count that the main thread has seen, or kAbandoned.
    std::unique_ptr<BackgroundWork> work_;  // Belongs to the worker while it runs, to the main thread while it waits.
    bool started_ = false;
    std::thread worker_;
};

}  // namespace kx
