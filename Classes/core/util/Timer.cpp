/*
 * Adds up frame time and makes the calls that have come due, carrying the rest over: with a delay
 * of 0.5, a frame of 1.2 seconds gives two calls and leaves about 0.2.
 */
#include "core/util/Timer.h"

namespace kx {
namespace {

/// A timer faster than this is called once a frame and does not catch up.
constexpr float kShortestCatchUpDelay = 0.01f;

}  // namespace

Timer::Timer(std::function<void()> callback, float delay, int repeatTime)
    : callback_(std::move(callback)), delay_(delay), repeatTime_(repeatTime) {}

void Timer::start() {
    if (isRunning()) return;
    currentCount_ = 0;
    accumulated_ = 0;
    frame_.everyFrame([this](float elapsedSeconds) { update(elapsedSeconds); });
}

void Timer::stop() {
    frame_.cancel();
}

void Timer::reset() {
    stop();
    start();
}

void Timer::setDelay(float delay) {
    if (!isRunning()) delay_ = delay;
}

void Timer::setRepeatTime(int repeatTime) {
    if (!isRunning()) repeatTime_ = repeatTime;
}

void Timer::update(float elapsedSeconds) {
    accumulated_ += elapsedSeconds;
    while (accumulated_ >= delay_ && isRunning()) {
        // Count and time are settled before the call, so a reset() inside the callback keeps its
        // fresh zeros.
        ++currentCount_;
        accumulated_ -= delay_;
        callback_();
        if (repeatTime_ != kForever && currentCount_ >= repeatTime_) stop();
        // This also ends the loop for a delay of 0, where the condition above would stay true.
        if (delay_ < kShortestCatchUpDelay) {
            accumulated_ = 0;
            return;
        }
    }
}

}  // namespace kx
