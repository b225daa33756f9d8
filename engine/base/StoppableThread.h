// A thread that its owner can ask to stop, and that is asked and joined when it is destroyed. The C++ library of a
// phone's toolchain has no std::jthread, so the game's own worker threads use this instead.
#pragma once

#include <atomic>
#include <concepts>
#include <memory>
#include <thread>
#include <utility>

namespace kx {

/// Tells a thread whether its owner has asked it to stop. One made by default is never asked.
class StopToken {
public:
    StopToken() = default;

    [[nodiscard]] bool stopRequested() const noexcept {
        return requested_ && requested_->load(std::memory_order_acquire);
    }

private:
    friend class StoppableThread;
    explicit StopToken(std::shared_ptr<const std::atomic<bool>> requested) : requested_(std::move(requested)) {}

    std::shared_ptr<const std::atomic<bool>> requested_;
};

class StoppableThread {
public:
    StoppableThread() noexcept = default;

    /// Runs `function(token)`, or `function()` for one that takes no token, on a thread of its own.
    template <typename Function>
    explicit StoppableThread(Function&& function)
        : requested_(std::make_shared<std::atomic<bool>>(false)),
          thread_([function = std::forward<Function>(function), token = StopToken(requested_)]() mutable {
              if constexpr (std::invocable<Function&, const StopToken&>) {
                  function(token);
              } else {
                  function();
              }
          }) {}

    StoppableThread(StoppableThread&&) noexcept = default;
    StoppableThread(const StoppableThread&) = delete;
    StoppableThread& operator=(const StoppableThread&) = delete;

    /// Stops and joins the thread this one held before taking over the other's.
    StoppableThread& operator=(StoppableThread&& other) noexcept {
        if (this != &other) {
            stopAndJoin();
            requested_ = std::move(other.requested_);
            thread_ = std::move(other.thread_);
        }
        return *this;
    }

    ~StoppableThread() { stopAndJoin(); }

    [[nodiscard]] bool joinable() const noexcept { return thread_.joinable(); }

    /// Only asks: the thread stops when it next looks at its token.
    void requestStop() noexcept {
        if (requested_) requested_->store(true, std::memory_order_release);
    }

    void join() { thread_.join(); }

private:
    void stopAndJoin() noexcept {
        if (!thread_.joinable()) return;
        requestStop();
        thread_.join();
    }

    std::shared_ptr<std::atomic<bool>> requested_;
    std::thread thread_;
};

}  // namespace kx
