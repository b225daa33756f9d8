/*
 * Hooks into the HTTP client to redirect, record and pace a client's requests. Before sending, a
 * local address is replaced, the request noted and any planned delay taken; after sending,
 * `settle` blocks until background work is done; before the callback, the reply is noted with its
 * code. Delays wait in a shared table that `delayReply` fills and `takeDelay` empties.
 */
#include "tests/driver/client/Network.h"

#include <curl/curl.h>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Singleton.h"
#include "engine/io/HttpClient.h"
#include "tests/driver/client/Journal.h"
#include "tests/driver/script/Words.h"

namespace drive {
namespace {

struct Delays : std::multimap<std::string, float> {};

std::string actionOf(const kx::HttpRequest& request) {
    return request.url.substr(request.url.rfind('/') + 1);
}

/// The JSON of a body "[pid=...&]message=...".
std::string messageOf(const kx::HttpRequest& request) {
    // In "pid=7&message=%7B%7D", `message=` is at 6 and its `=` at 13, so the JSON starts at 14.
    // Without `message=` both searches give `npos`, and adding 1 wraps to 0, which takes the whole
    // body.
    const std::string encoded = request.body.substr(request.body.find('=', request.body.find("message=")) + 1);
    const std::unique_ptr<char, decltype(&curl_free)> decoded(curl_easy_unescape(nullptr, encoded.c_str(), 0, nullptr),
                                                              &curl_free);
    return toLine(parseJson(decoded.get()).value_or(Json::nullValue));
}

/// The game's own code where the reply has one, else the HTTP status.
int codeOf(const kx::HttpResponse& response) {
    const Json::Value reply = parseJson(response.body).value_or(Json::nullValue);
    // A successful reply {"ret":3} gives 3; one that is not a JSON object, or has no whole number
    // there, gives the status.
    return response.succeeded() && reply.isObject() && reply["ret"].isInt() ? reply["ret"].asInt() : response.status;
}

float takeDelay(const std::string& action) {
    auto& delays = kx::singleton<Delays>();
    // Equal keys keep their order of insertion: delays of 2 and then 5 for one action go to its
    // first and second request. `extract` removes the delay, so it serves once.
    const auto [oldest, end] = delays.equal_range(action);
    return oldest == end ? 0 : delays.extract(oldest).mapped();
}

}  // namespace

void watchNetwork(const std::string& address) {
    kx::HttpClient::instance().setMonitor({
        .beforeSending =
            [address](kx::HttpRequest& request) {
                constexpr std::string_view kLocalHost = "127.0.0.1:";
                const size_t host = request.url.find(kLocalHost);
                if (host != std::string::npos) request.url.replace(host, kLocalHost.size(), address + ':');
                journal().note("sent", actionOf(request) + ' ' + messageOf(request));
                return takeDelay(actionOf(request));
            },
        // One request at a time, so that the server always meets them in the same order.
        .afterSending = &settle,
        .beforeCallback =
            [](const kx::HttpRequest& request, const kx::HttpResponse& response) {
                // Cuts trailing newlines; a body of nothing else becomes empty, as `npos` + 1 is
                // 0.
                const std::string body = response.body.substr(0, response.body.find_last_not_of('\n') + 1);
                journal().note("reply", fmt::format("{} {} {}", actionOf(request), codeOf(response), body));
            },
    });
}

void delayReply(const std::string& action, float seconds) {
    kx::singleton<Delays>().emplace(action, seconds);
}

void settle() {
    if (!kx::BackgroundWork::waitUntilNone(std::chrono::minutes(2))) {
        throw Fatal("a thread does not finish; does it hold its BackgroundWork while it waits for the main thread?");
    }
}

}  // namespace drive
