#include "core/startup/Downloader.h"

namespace kx {
namespace {

using Clock = StallWatch::Clock;

/// Bytes received by that many seconds into the transfer.
using Link = std::function<int64_t(double seconds)>;

Link steady(int64_t bytesPerSecond) {
    return [bytesPerSecond](double seconds) { return static_cast<int64_t>(seconds * bytesPerSecond); };
}

/// Seconds into the transfer at which the watch calls it stalled, asked as often as libcurl asks; nothing when it
/// lasts the whole time.
std::optional<double> stallOf(const Link& link, double lasting) {
    const Clock::time_point start{};
    StallWatch watch({}, start);
    constexpr double kStep = 0.25;
    for (double seconds = kStep; seconds <= lasting; seconds += kStep) {
        const auto now = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        if (watch.hasStalled(link(seconds), now)) return seconds;
    }
    return std::nullopt;
}

TEST(StallWatch, BindsATransferByItsPaceNotByItsLength) {
    struct Case {
        const char* link;
        Link received;
        std::optional<double> stalledAt;
    };
    const std::vector<Case> cases{
        // Ten minutes, 1.2 MB: the old bound of 30 s and a second per 8 KB cut this at a quarter of that.
        {"honest at 2 KiB/s", steady(2048), std::nullopt},
        {"just above the pace", steady(1100), std::nullopt},
        {"a burst of 60 KiB every 29 s",
         [](double seconds) { return static_cast<int64_t>(1 + seconds / 29) * (60 << 10); }, std::nullopt},
        {"nothing at all", steady(0), 30},
        {"below the pace", steady(900), 30},
        {"fast for a minute, then nothing",
         [](double seconds) { return static_cast<int64_t>(std::min(seconds, 60.0) * (1 << 20)); }, 90},
    };
    for (const Case& link : cases) {
        const std::optional<double> stalled = stallOf(link.received, 600);
        ASSERT_EQ(stalled.has_value(), link.stalledAt.has_value())
            << link.link << " stalled at " << stalled.value_or(0);
        // A window is measured from a sample that may be a sixteenth of it older.
        if (stalled)
            EXPECT_THAT(*stalled,
                        ::testing::AllOf(::testing::Ge(*link.stalledAt), ::testing::Le(*link.stalledAt + 2.25)))
                << link.link;
    }
}

}  // namespace
}  // namespace kx
