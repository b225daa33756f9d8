/*
 * Fetches a URL with a blocking libcurl call and hands the bytes to a sink as they arrive. During
 * the call libcurl runs two callbacks that share one `Transfer`: one enforces the size limit and
 * feeds the sink, the other ends the transfer on a stall or a stop request. The pace is copied
 * when a downloader is constructed, so a later `setPace` leaves existing ones as they are.
 */
#include "core/startup/Downloader.h"

#include <curl/curl.h>

namespace kx {
namespace {

// A long because `curl_easy_setopt` is variadic and reads this option as one.
constexpr long kConnectSeconds = 10;

TransferPace& commonPace() {
    static TransferPace pace;
    return pace;
}

/// What one transfer's callbacks share.
struct Transfer {
    Downloader::Sink& sink;
    std::optional<int64_t> longest;
    const StopToken& stop;
    StallWatch watch;
    int64_t received = 0;
    bool stalled = false;
};

size_t receive(char* bytes, size_t size, size_t count, void* data) {
    auto& transfer = *static_cast<Transfer*>(data);
    transfer.received += static_cast<int64_t>(size * count);
    // The limit is tested first, so the sink never gets the piece that crosses it: with a limit of
    // 100 and 90 bytes in, a piece of 20 is refused whole.
    const bool taken =
        (!transfer.longest || transfer.received <= *transfer.longest) && transfer.sink({bytes, size * count});
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error.
    return taken ? size * count : 0;
}

/// libcurl calls it about once a second even while nothing comes.
int goesOn(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(data);
    transfer.stalled = transfer.watch.hasStalled(transfer.received, StallWatch::Clock::now());
    // Anything but 0 aborts the transfer. `stalled` is kept so that `fetch` can tell a stall from
    // a stop, which libcurl reports alike.
    return transfer.stalled || transfer.stop.stopRequested() ? 1 : 0;
}

}  // namespace

StallWatch::StallWatch(TransferPace pace, Clock::time_point start) : pace_(pace) {
    samples_.push_back({start, 0});
}

bool StallWatch::hasStalled(int64_t received, Clock::time_point now) {
    const Clock::time_point windowStart = now - pace_.window;
    while (samples_.size() > 1 && samples_[1].at <= windowStart) samples_.pop_front();
    // The newest sample at least one window old, or the very first while the transfer is younger
    // than that.
    const Sample& first = samples_.front();
    // At the default pace a window is 30 seconds and must bring 1024 * 30 = 30720 bytes; 20000
    // bytes in all after 30 seconds is a stall.
    const bool stalled = first.at <= windowStart && received - first.received < pace_.leastBytesPerWindow();
    // Spacing the samples, 1.875 seconds apart at least for a 30 second window, keeps the queue
    // short however often libcurl calls.
    if (now - samples_.back().at >= pace_.window / kSamplesPerWindow) samples_.push_back({now, received});
    return stalled;
}

void Downloader::setPace(TransferPace pace) {
    commonPace() = pace;
}

Downloader::Downloader() : handle_(curl_easy_init(), &curl_easy_cleanup), pace_(commonPace()) {
    CURL* curl = handle_.get();
    if (!curl) return;
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // Keeps libcurl from using signals for its time-outs, which does not go with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &goesOn);
    // libcurl does not call the progress function unless this is 0; stalls and stop requests would
    // go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

// Options stay on the handle between fetches, so the limit, the address and both data pointers are
// set anew each time. The pointers lead to a local that is gone once this returns.
Downloader::Result Downloader::fetch(const std::string& url, Sink sink, StopToken stop, DownloadLimits limits) {
    CURL* curl = handle_.get();
    // The declared length turns a file that is too long away before it is sent; counting catches one sent without.
    Transfer transfer{
        .sink = sink, .longest = limits.bytes, .stop = stop, .watch = StallWatch(pace_, StallWatch::Clock::now())};
    // libcurl takes 0 for no limit: an empty file is left to the counting.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bytes.value_or(0)));
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // After a stall libcurl reports an abort by callback, which is replaced by a time-out here.
    // The status stays 0 when no response came.
    return {transfer.stalled ? CURLE_OPERATION_TIMEDOUT : code, static_cast<int>(status), transfer.received};
}

}  // namespace kx
