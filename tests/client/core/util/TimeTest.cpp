/*
 * Tests timers, the server clock and the daily stamina request by moving time by hand. The tick
 * helper drives the scheduler, while setServerTime and WallClock::advance move the clock, so each
 * test decides when something falls due.
 */
#include "core/util/TimeManager.h"
#include "core/util/Timer.h"
#include "data/SysConfig.h"
#include "engine/base/WallClock.h"
#include "tests/client/core/Loopback.h"
#include "tests/client/core/PlayerFixture.h"

namespace kx {
namespace {

void tick(float seconds) {
    Scheduler::instance().tick(seconds);
}

TEST(TimerTest, CatchesUpUntilItsLastRepeat) {
    int calls = 0;
    const Ref<Timer> timer = Timer::create([&] { ++calls; }, 0.5f, 2);
    timer->start();
    // A new delay leaves the running timer alone: 1.6 seconds hold three intervals of 0.5, and the
    // repeat limit stops it at two calls.
    timer->setDelay(9);
    tick(1.6f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(timer->isRunning());

    timer->setDelay(0.005f);
    timer->setRepeatTime(Timer::kForever);
    timer->start();
    // Six hundred intervals fit into this tick, yet so short a delay gives one call.
    tick(3);
    EXPECT_EQ(calls, 3);
}

TEST(TimerTest, MayBeDroppedFromInsideItsCallAndEndsWithItsLastReference) {
    int calls = 0;
    Ref<Timer> timer = Timer::create(
        [&] {
            ++calls;
            timer = nullptr;
        },
        1);
    // Lets go of what the pool still holds, so that it cannot keep the timer alive.
    AutoreleasePool::current().drain();
    timer->start();
    tick(1);
    tick(1);
    EXPECT_EQ(calls, 1);
}

using TimeTest = PlayerFixture;

TEST_F(TimeTest, TheServerClockRunsOnFromItsLastWord) {
    EXPECT_EQ(serverTime(), kNow);
    TimeManager::getInstance().setServerTime(1000);
    WallClock::advance(5);
    EXPECT_EQ(secondsUntil(1010), 5);
}

TEST_F(TimeTest, FormatsDurationsAndDates) {
    EXPECT_EQ(TimeManager::formatTime(3725, "HH:MM:SS"), "01:02:05");
    EXPECT_EQ(TimeManager::formatTime(90061, "D H:M:S"), "1 1:1:1");
    // M is the month, so minutes are written with N.
    EXPECT_EQ(TimeManager::formatDate(kNow + 65, "YYYY-MM-DD HH:NN:SS, YY/M/D H.N.S"),
              "2024-03-05 11:01:05, 24/3/5 11.1.5");
    EXPECT_EQ(TimeManager::formatDate(kNow - 2 * 86400, "WW (W), MMMM D"), "Sunday (Sun), March 3");
}

TEST_F(TimeTest, FreeStaminaIsAskedForOnceADayJustAfterTheHour) {
    LoopbackHttp http;
    SysConfig::restTime = {12};
    logIn(R"({"r": 7})");
    // A second login must not double the request.
    logIn(R"({"r": 7})");
    constexpr int kNoon = kNow + 3600;
    constexpr int kDay = 86400;
    // Noon itself is too early; a second later the request goes out, and that noon brings no
    // other. The counts are for each step, not running totals.
    const std::pair<int, size_t> requestsAt[] = {
        {kNoon, 0}, {kNoon + 1, 1}, {kNoon + 9, 0}, {kNoon + 10, 0}, {kNoon + kDay + 9, 1}};
    for (const auto& [time, expected] : requestsAt) {
        TimeManager::getInstance().setServerTime(time);
        tick(1);
        const auto requests = http.settle();
        EXPECT_EQ(requests.size(), expected) << time - kNoon;
        for (const auto& request : requests)
            EXPECT_EQ(request.path + request.message, R"(/MainServer/PveFreeRestGive{"pid":7})");
    }
}

}  // namespace
}  // namespace kx
