// Blocking HTTP downloads over one connection handle. One thread at a time may fetch.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/StoppableThread.h"

namespace kx {

/// How slowly a transfer may go and still be going. A link that keeps to it may take as long as the file needs.
struct TransferPace {
    std::chrono::milliseconds window = std::chrono::seconds(30);
    int64_t leastBytesPerSecond = 1024;

    /// The same pace, played that many times faster: the window shorter, the rate higher, the bytes of a window the
    /// same.
    TransferPace faster(int times) const { return {window / times, leastBytesPerSecond * times}; }
    int64_t leastBytesPerWindow() const { return leastBytesPerSecond * window.count() / 1000; }
};

/// Tells a stalled transfer from a slow one: it has stalled once its last window brought fewer bytes than the pace
/// asks of one. A transfer younger than a window has not.
class StallWatch {
public:
    using Clock = std::chrono::steady_clock;

    StallWatch(TransferPace pace, Clock::time_point start);
    /// `received` counts every byte since the start.
    bool hasStalled(int64_t received, Clock::time_point now);

private:
    /// The window is measured from the newest sample that is older than it, so it may be this much longer.
    static constexpr int kSamplesPerWindow = 16;
    struct Sample {
        Clock::time_point at;
        int64_t received;
    };
    TransferPace pace_;
    std::deque<Sample> samples_;
};

/// A transfer that would pass either fails.
struct DownloadLimits {
    /// Nothing is no limit; zero takes no byte.
    std::optional<int64_t> bytes;
};

class Downloader {
public:
    /// Takes the bytes as they arrive; false ends the transfer.
    using Sink = std::function<bool(std::string_view bytes)>;

    struct Result {
        int transferCode = 0;  ///< libcurl's; 0 is a whole answer, and a stall is a time-out.
        int status = 0;
        int64_t received = 0;  ///< Bytes given to the sink.

        bool succeeded() const { return transferCode == 0 && status == 200; }
    };

    /// The pace of every downloader made after the call; tests play their slow links faster with it.
    static void setPace(TransferPace pace);

    Downloader();
    bool isReady() const { return handle_ != nullptr; }

    /// The sink is given an error page too: trust its bytes only when the result has succeeded.
    Result fetch(const std::string& url, Sink sink, StopToken stop = {}, DownloadLimits limits = {});

private:
    std::unique_ptr<void, void (*)(void*)> handle_;
    TransferPace pace_;
};

}  // namespace kx
