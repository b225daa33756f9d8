// Blocking HTTP downloads over one connection handle. One thread at a time may fetch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/StoppableThread.h"

namespace kx {

/// A transfer that would pass either fails.
struct DownloadLimits {
    /// Nothing is no limit; zero takes no byte.
    std::optional<int64_t> bytes;
    /// Zero is no limit.
    int seconds = 0;
};

class Downloader {
public:
    /// Takes the bytes as they arrive; false ends the transfer.
    using Sink = std::function<bool(std::string_view bytes)>;

    struct Result {
        int transferCode = 0;  ///< libcurl's; 0 is a whole answer.
        int status = 0;

        bool succeeded() const { return transferCode == 0 && status == 200; }
    };

    Downloader();
    bool isReady() const { return handle_ != nullptr; }

    /// The sink is given an error page too: trust its bytes only when the result has succeeded.
    Result fetch(const std::string& url, Sink sink, StopToken stop = {}, DownloadLimits limits = {});

private:
    std::unique_ptr<void, void (*)(void*)> handle_;
};

}  // namespace kx
