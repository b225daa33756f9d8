/*
 * Checks that a StoppableThread asks its function to stop and waits for it, both when it is
 * destroyed and when another is moved into it. The functions from untilStopped end only on
 * request, so a request that never comes hangs the test instead of failing it.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/base/StoppableThread.h"

namespace kx {
namespace {

/// Spins until it is asked to stop, then says that it has ended.
auto untilStopped(std::atomic<bool>& ended) {
    return [&ended](const StopToken& stop) {
        while (!stop.stopRequested()) std::this_thread::yield();
        ended = true;
    };
}

TEST(StoppableThread, IsAskedToStopAndJoinedWhenItEnds) {
    std::atomic<bool> ended = false;
    {
        const StoppableThread thread(untilStopped(ended));
        EXPECT_FALSE(ended);
    }
    EXPECT_TRUE(ended);
    // A token that belongs to no thread never asks for a stop.
    EXPECT_FALSE(StopToken().stopRequested());
}

TEST(StoppableThread, TakingAnotherStopsTheOneItHeldAndLeavesTheNewOneRunning) {
    std::atomic<bool> first = false;
    std::atomic<bool> second = false;
    StoppableThread thread(untilStopped(first));
    thread = StoppableThread(untilStopped(second));
    // The flag is already set here, so the assignment itself must have joined the old thread.
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(thread.joinable());
    thread.requestStop();
    thread.join();
    EXPECT_TRUE(second);
}

TEST(StoppableThread, RunsAFunctionThatTakesNoToken) {
    std::atomic<int> runs = 0;
    {
        const StoppableThread thread([&runs] { ++runs; });
    }
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kx
