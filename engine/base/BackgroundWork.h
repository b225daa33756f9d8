// A count of the work that other threads are doing for the main one. Journeys wait for it to reach zero between
// frames, so that a result always arrives in the same frame however busy the machine is.
#pragma once

#include <chrono>

namespace kx {

/// One piece of work, unfinished while this object lives. Make it on the thread that starts (or wakes) the worker, and
/// let it die once the result is where the main thread will find it. Work that waits for the main thread holds none.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
    BackgroundWork& operator=(const BackgroundWork&) = default;
    ~BackgroundWork();

    /// False when some is still unfinished after `limit`.
    static bool waitUntilNone(std::chrono::milliseconds limit);
};

}  // namespace kx
