/*
 * Checks how LoadRes steps through its loaders: start runs the first in the background, and a poll
 * that finds it done counts it and starts the next.
 */
#include "core/app/LoadRes.h"

#include <gmock/gmock.h>

#include <semaphore>

#include "engine/base/BackgroundWork.h"

namespace kx {
namespace {

using namespace std::chrono_literals;

TEST(LoadRes, RunsOneLoaderOffTheMainThreadForEachPoll) {
    std::vector<std::thread::id> ranOn;
    LoadRes loading(std::vector<LoadRes::Loader>(3, [&] { ranOn.push_back(std::this_thread::get_id()); }));
    loading.start();
    // The second start must not run another loader, or the first round would find two threads
    // recorded.
    loading.start();
    // One of three loaders gives 33 percent, rounded down. The repeated last entry shows that a
    // further poll runs nothing and stays at 100.
    for (const auto& [loaders, percent] : {std::pair{1u, 33}, {2u, 66}, {3u, 100}, {3u, 100}}) {
        ASSERT_TRUE(BackgroundWork::waitUntilNone(20s));
        EXPECT_EQ(ranOn.size(), loaders);
        EXPECT_EQ(loading.poll(), percent);
    }
    EXPECT_THAT(ranOn, testing::Each(testing::Ne(std::this_thread::get_id())));
}

TEST(LoadRes, APollDuringALoaderNeitherBlocksNorCounts) {
    // Declared outside the block, as the loaders refer to both variables.
    std::binary_semaphore mayFinish(0);
    bool secondRan = false;
    {
        LoadRes loading({[&] { mayFinish.acquire(); }, [&] { secondRan = true; }});
        loading.start();
        EXPECT_EQ(loading.poll(), 0);
        mayFinish.release();
        ASSERT_TRUE(BackgroundWork::waitUntilNone(20s));
        // The percentage is read without a poll, so the second loader has not been started when
        // the block ends.
        EXPECT_EQ(loading.getPercent(), 50);
    }
    EXPECT_FALSE(secondRan) << "quitting skips the rest";
}

}  // namespace
}  // namespace kx
