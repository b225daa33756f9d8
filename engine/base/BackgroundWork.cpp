/*
 * Keeps one process-wide count under a mutex: constructors raise it, destructors lower it, and a
 * waiter sleeps until it is zero or time runs out.
 */
#include "engine/base/BackgroundWork.h"

#include <condition_variable>
#include <mutex>

#include "engine/base/Singleton.h"

namespace kx {
namespace {

struct Tally {
    std::mutex mutex;
    std::condition_variable reachedZero;
    int unfinished = 0;
};

}  // namespace

BackgroundWork::BackgroundWork() {
    auto& tally = singleton<Tally>();
    const std::scoped_lock lock(tally.mutex);
    ++tally.unfinished;
}

BackgroundWork::~BackgroundWork() {
    auto& tally = singleton<Tally>();
    const std::scoped_lock lock(tally.mutex);
    if (--tally.unfinished == 0) tally.reachedZero.notify_all();
}

bool BackgroundWork::waitUntilNone(std::chrono::milliseconds limit) {
    auto& tally = singleton<Tally>();
    std::unique_lock lock(tally.mutex);
    // The condition is checked before sleeping, so a count already at zero returns at once.
    return tally.reachedZero.wait_for(lock, limit, [&] { return tally.unfinished == 0; });
}

}  // namespace kx
