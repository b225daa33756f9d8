#include "core/startup/Downloader.h"

#include <curl/curl.h>

namespace kx {
namespace {

constexpr long kConnectSeconds = 10;
/// A transfer may take as long as it likes, but not stand still for longer than this.
constexpr long kStallSeconds = 30;

size_t receive(char* bytes, size_t size, size_t count, void* sink) {
    return (*static_cast<Downloader::Sink*>(sink))({bytes, size * count}) ? size * count : 0;
}

int isStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const StopToken*>(stop)->stopRequested() ? 1 : 0;
}

}  // namespace

Downloader::Downloader() : handle_(curl_easy_init(), &curl_easy_cleanup) {
    CURL* curl = handle_.get();
    if (!curl) return;
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &isStopped);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

Downloader::Result Downloader::fetch(const std::string& url, Sink sink, StopToken stop, DownloadLimits limits) {
    CURL* curl = handle_.get();
    // The declared length turns a file that is too long away before it is sent; counting catches one sent without.
    int64_t received = 0;
    Sink counted = [&](std::string_view bytes) -> bool {
        received += static_cast<int64_t>(bytes.size());
        return (!limits.bytes || received <= *limits.bytes) && sink(bytes);
    };
    // libcurl takes 0 for no limit: an empty file is left to the counting.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bytes.value_or(0)));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(limits.seconds));
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &counted);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {code, static_cast<int>(status)};
}

}  // namespace kx
