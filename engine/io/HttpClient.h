// Asynchronous HTTP. Use it from the main thread; replies come there too, with a later `Scheduler::tick`.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Scheduler.h"
#include "engine/base/StringMap.h"

namespace kx {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Post;
    /// Without a scheme it is plain HTTP.
    std::string url;
    std::string body;
    /// The caller's own label; it comes back with the reply.
    std::string tag;
    std::chrono::milliseconds connectLimit = std::chrono::seconds(10);
    std::chrono::milliseconds transferLimit = std::chrono::seconds(30);
};

struct HttpResponse {
    static constexpr int kOk = 200;
    /// The status when no whole answer came: refused, timed out or cut off.
    static constexpr int kNoConnection = 0;

    int status = kNoConnection;
    std::string body;
    /// Why it failed; empty on success.
    std::string error;
    std::string tag;

    bool succeeded() const { return status == kOk; }
};

/// Requests whose URLs agree up to the last slash form a lane: they go out one after the other and are answered in that
/// order. Lanes do not wait for each other, so a slow chat service holds up no purchase.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// A test's view of the traffic. Any member may be left empty.
    struct Monitor {
        /// May redirect the request. Gives the frame seconds by which to hold its reply back.
        std::function<float(HttpRequest&)> beforeSending;
        std::function<void()> afterSending;
        std::function<void(const HttpRequest&, const HttpResponse&)> beforeCallback;
    };

    static HttpClient& instance();

    HttpClient();
    ~HttpClient();

    /// The callback runs exactly once. A transfer counts as `BackgroundWork` while it runs.
    void send(HttpRequest request, Callback callback);
    /// How many callbacks have yet to run.
    int inFlight() const;

    void setMonitor(Monitor monitor) { monitor_ = std::move(monitor); }

private:
    struct Exchange;
    class Lane;

    void deliverReplies(float elapsedSeconds);

    StringMap<std::unique_ptr<Lane>> lanes_;
    std::vector<std::shared_ptr<Exchange>> waiting_;  // Oldest first.
    Monitor monitor_;
    ScheduledCall delivery_;
};

}  // namespace kx
