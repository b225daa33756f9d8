/*
 * Checks reference counting, the ordered map, notifications, the scheduler and UTF-8 counting,
 * each on its own. Where order matters, a test collects what happened in one string or vector and
 * compares the whole of it, so a call that is missing, extra or out of place fails alike.
 */
#include <gmock/gmock.h>

#include "engine/base/Notifications.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Utf8.h"

namespace kx {
namespace {

using testing::ElementsAre;

TEST(Object, LivesUntilThePoolAndEveryRefLetGo) {
    Ref<Object> kept;
    WeakRef<Object> watchesKept;
    WeakRef<Object> watchesCopy;
    {
        const AutoreleasePool pool;
        kept = make<Object>();
        watchesKept = kept.get();
        // The copy starts with a count of its own, held by the pool alone, and takes over none of
        // the holders of the object it was copied from.
        watchesCopy = make<Object>(*kept);
        EXPECT_EQ(watchesCopy->referenceCount(), 1);
    }
    EXPECT_FALSE(watchesCopy);
    EXPECT_TRUE(watchesKept);
    kept = nullptr;
    EXPECT_FALSE(watchesKept);
}

TEST(OrderedMap, SettingAKeyAgainMovesItToTheEnd) {
    OrderedMap<std::string, int> map;
    map.set("a", 1);
    map.set("b", 2);
    map.set("a", 3);
    // The copy is taken before the erase and must still hold "b" afterwards.
    const auto copy = map;
    map.erase("b");
    EXPECT_THAT(std::vector(copy.begin(), copy.end()), ElementsAre(std::pair("b", 2), std::pair("a", 3)));
    EXPECT_EQ(map.find("b"), nullptr);
}

TEST(Notifications, ObserversChangedDuringAPostMissIt) {
    std::vector<std::string> calls;
    Observers first, removed, added;
    first.add("ping", [&](int number) {
        calls.push_back("first " + std::to_string(number));
        // The first handler removes a later observer, then itself, then adds a new one, all while
        // the post is being delivered.
        removed.clear();
        first.clear();
        added.add("ping", [&] { calls.emplace_back("added"); });
    });
    removed.add("ping", [&] { calls.emplace_back("removed"); });
    // A post without a payload reaches an int handler as 0. The second post finds only the
    // observer that was added during this one.
    postNotification("ping");
    postNotification("ping", 7);
    EXPECT_THAT(calls, ElementsAre("first 0", "added"));
}

TEST(Notifications, AHandlerForAnObjectIgnoresOtherPayloads) {
    std::vector<int> seen;
    Observers observers;
    observers.add("ping", [&](const Boxed<int>& box) { seen.push_back(box.value); });
    // The plain number and the text are skipped, not converted into a box.
    postNotification("ping", 1);
    postNotification("ping", Payload::ofText("2"));
    postNotification("ping", make<Boxed<int>>(3));
    EXPECT_THAT(seen, ElementsAre(3));
}

TEST(Scheduler, RunsByPriorityThenTimersAndSurvivesCancellingFromInside) {
    std::string calls;
    ScheduledCall late, early, interval;
    auto once = std::make_unique<ScheduledCall>();
    interval.every(2, [&](float) { calls += 'i'; });
    // The callback destroys its own ScheduledCall and then still uses its captures, so the
    // function must outlive the call that owned it.
    once->once(1, [&](float) { once.reset(), calls += 'o'; });
    late.everyFrame([&](float) { calls += 'l', late.cancel(); }, 5);
    early.everyFrame([&](float) { calls += 'e'; }, -5);
    Scheduler::instance().tick(1);
    // Setting a new interval keeps the time already counted: 1 from the first tick and 1 from each
    // of the next two make 3, so 'I' comes on the last tick.
    interval.every(3, [&](float) { calls += 'I'; });
    Scheduler::instance().tick(1);
    Scheduler::instance().tick(1);
    EXPECT_EQ(calls, "eloeeI");
}

TEST(Utf8, CountsCharactersAndStepsOverMalformedBytes) {
    EXPECT_EQ(utf8::length("a英雄"), 3u);
    EXPECT_EQ(utf8::prefix("a英雄", 2), "a英");
    // A three-byte character cut short counts once for each of its bytes.
    EXPECT_EQ(utf8::length("\xE8\x8B"), 2u);
    EXPECT_EQ(utf8::length("\xFF\xE8z"), 3u);
}

}  // namespace
}  // namespace kx
