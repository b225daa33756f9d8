/*
 * Runs each request on the thread of its lane and hands the reply back on the main thread. One
 * shared Exchange goes all the way: sending puts it both in the waiting list and in the lane's
 * queue, the lane's thread fills in the response and sets the answered flag, and a later frame
 * delivers it. That flag marks the moment at which the response changes hands.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Singleton.h"
#include "engine/base/StoppableThread.h"

namespace kx {
namespace {

constexpr size_t kLargestReply = size_t{32} << 20;
constexpr long kMostRedirects = 5;

size_t appendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl abort the transfer, so a reply beyond the
    // limit ends as an error and is not cut short.
    if (body.size() + count > kLargestReply) return 0;
    body.append(bytes, count);
    return count;
}

// A result other than 0 makes libcurl abort, which lets a lane shut down without waiting for the
// time limit.
int abortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const StopToken*>(stop)->stopRequested() ? 1 : 0;
}

/// Each transfer has a connection of its own: on a reused one that has died, libcurl would silently post again, and the
/// server might charge twice.
HttpResponse transfer(const HttpRequest& request, StopToken stop) {
    HttpResponse response{.tag = request.tag};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed for Get alone; a redirected Post comes back with its 3xx status as a
    // failure.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.method == HttpMethod::Get ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    // Without this, libcurl may use signals for its timeouts, which does not suit a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectLimit.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.transferLimit.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &abortWhenStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        // libcurl keeps this pointer and does not copy the body, so the request must outlive the
        // transfer. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        // Part of a body may have arrived before the failure. It is dropped, and the status stays
        // at kNoConnection.
        response.body.clear();
        response.error = curl_easy_strerror(result);
        return response;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (!response.succeeded()) response.error = "HTTP status " + std::to_string(status);
    return response;
}

}  // namespace

/// The lane's thread reads `request` and writes `response` until it sets `answered`; all else is the main thread's.
struct HttpClient::Exchange {
    HttpRequest request;
    Callback callback;
    // Serves only to tell lanes apart during delivery.
    const Lane* lane = nullptr;
    // Falls with every frame from the moment of sending, so the hold overlaps the transfer and
    // does not add to it.
    float heldSeconds = 0;
    HttpResponse response;
    std::atomic<bool> answered = false;
};

class HttpClient::Lane {
public:
    void add(std::shared_ptr<Exchange> exchange) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back({std::move(exchange)});
        jobAdded_.notify_one();
    }

    ~Lane() {
        thread_.requestStop();
        // Through the mutex, so that a worker about to wait cannot miss the wake-up.
        { const std::scoped_lock lock(mutex_); }
        jobAdded_.notify_all();
    }

private:
    struct Job {
        std::shared_ptr<Exchange> exchange;
        BackgroundWork work;
    };

    void run(const StopToken& stop) {
        std::unique_lock lock(mutex_);
        while (true) {
            jobAdded_.wait(lock, [&] { return !jobs_.empty() || stop.stopRequested(); });
            if (stop.stopRequested()) return;
            // The job stays at the front during the transfer. Adding at the back of a deque leaves
            // this reference valid, and only this thread removes jobs.
            Exchange& exchange = *jobs_.front().exchange;
            lock.unlock();
            exchange.response = transfer(exchange.request, stop);
            // Set after the response is complete and before the job goes, so the job's
            // BackgroundWork lasts until the reply can be seen.
            exchange.answered = true;
            lock.lock();
            jobs_.pop_front();
        }
    }

    std::mutex mutex_;
    std::condition_variable jobAdded_;
    std::deque<Job> jobs_;
    // Declared last, so that the thread starts when the mutex and the queue exist and is destroyed
    // before them.
    StoppableThread thread_{[this](const StopToken& stop) { run(stop); }};
};

HttpClient& HttpClient::instance() {
    return singleton<HttpClient>();
}

HttpClient::HttpClient() {
    // Lanes are created only by send, so this runs before any of their threads.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Before everything else, so that a frame's updates see the state its replies brought.
    delivery_.everyFrame([this](float elapsed) { deliverReplies(elapsed); }, std::numeric_limits<int>::min());
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    const auto exchange = std::make_shared<Exchange>();
    // Asked before the lane is chosen, because the monitor may change the URL.
    if (monitor_.beforeSending) exchange->heldSeconds = monitor_.beforeSending(request);
    // "shop/buy" and "shop/list" both give the lane "shop"; a URL without any slash is its own
    // key.
    auto& lane = lanes_[request.url.substr(0, request.url.rfind('/'))];
    if (!lane) lane = std::make_unique<Lane>();
    exchange->request = std::move(request);
    exchange->callback = std::move(callback);
    exchange->lane = lane.get();
    waiting_.push_back(exchange);
    lane->add(exchange);
    if (monitor_.afterSending) monitor_.afterSending();
}

int HttpClient::inFlight() const {
    return static_cast<int>(waiting_.size());
}

void HttpClient::deliverReplies(float elapsedSeconds) {
    std::vector<std::shared_ptr<Exchange>> due;
    std::vector<const Lane*> blocked;
    for (const auto& exchange : waiting_) {
        exchange->heldSeconds -= elapsedSeconds;
        // A reply that is not yet due blocks later ones of its lane: if the first is held for 0.5
        // s and the second is already answered, both wait.
        if (exchange->answered && exchange->heldSeconds <= 0 && std::ranges::count(blocked, exchange->lane) == 0) {
            due.push_back(exchange);
        } else {
            blocked.push_back(exchange->lane);
        }
    }
    for (const auto& exchange : due) {
        // Collecting comes first and calling second, since a callback may send and so change the
        // waiting list. Removed before its callback, the exchange no longer counts as in flight
        // there.
        std::erase(waiting_, exchange);
        if (monitor_.beforeCallback) monitor_.beforeCallback(exchange->request, exchange->response);
        // Taken out, so that what the callback captured dies here and not on the lane's thread.
        if (const Callback callback = std::exchange(exchange->callback, nullptr)) callback(exchange->response);
    }
}

}  // namespace kx
