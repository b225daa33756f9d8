/*
 * Runs the far ends of the client's connections inside the test process. LoopbackHttp answers on a
 * thread of its own and stores requests behind a mutex, while the test pumps the scheduler on its
 * own thread until the replies are in. LoopbackPeer has no thread: its calls block, so the test
 * decides when to accept, send, receive and hang up.
 */
#include "tests/client/core/Loopback.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "core/net/NetworkManager.h"
#include "engine/base/Scheduler.h"
#include "engine/io/HttpClient.h"

namespace kx {

using namespace std::chrono_literals;

// The condition is tested before the first tick, so one that already holds runs no frame. The
// limit is 20 seconds of real time, whatever the game clock says.
bool pumpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Scheduler::instance().tick(0);
        std::this_thread::sleep_for(100us);
    }
    return true;
}

// The mutex guards the body, status and requests, which the server's handlers and the test's
// thread both use.
struct LoopbackHttp::State {
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::string body = R"({"ret": 2000})";
    int status = 200;
    std::vector<Request> requests;
};

LoopbackHttp::LoopbackHttp() : state_(std::make_unique<State>()) {
    // Each connection serves one request, so none stays open idle.
    state_->server.set_keep_alive_max_count(1);
    state_->server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(state_->mutex);
        std::string message = request.get_param_value("message");
        if (message.ends_with('\n')) message.pop_back();
        state_->requests.push_back({request.path, request.body, message});
        response.status = state_->status;
        response.set_content(state_->body, "text/plain");
    });
    // Binding comes before the thread starts, so the port is known here. The wait below keeps the
    // client from being pointed at a server that does not run yet.
    const int port = state_->server.bind_to_any_port("127.0.0.1");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
    for (const ServerGroup group : {ServerGroup::Main, ServerGroup::Public, ServerGroup::Chat}) {
        NetworkManager::getInstance().setBaseUrl(group, "127.0.0.1:" + std::to_string(port));
    }
}

LoopbackHttp::~LoopbackHttp() {
    // Stopping makes the listening call return, without which the join would wait forever; the
    // thread must be joined before State is destroyed.
    state_->server.stop();
    state_->thread.join();
}

void LoopbackHttp::answerWith(std::string body, int status) {
    const std::scoped_lock lock(state_->mutex);
    state_->body = std::move(body);
    state_->status = status;
}

std::vector<LoopbackHttp::Request> LoopbackHttp::settle() {
    // Waits without the lock, since the handler needs it to answer.
    EXPECT_TRUE(pumpUntil([] { return HttpClient::instance().inFlight() == 0; }));
    const std::scoped_lock lock(state_->mutex);
    return std::exchange(state_->requests, {});
}

LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(listener_, 1), 0);
    // The port was left at 0, which lets the system choose a free one; this reads back which.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    hangUp();
    stopListening();
}

void LoopbackPeer::accept() {
    // Drops an earlier connection first, as there is one descriptor to hold it.
    hangUp();
    connection_ = ::accept(listener_, nullptr, nullptr);
    const int on = 1;
    // Sends small writes at once instead of holding them back to be merged.
    setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void LoopbackPeer::send(std::string_view bytes) const {
    // With MSG_NOSIGNAL, writing to a closed connection fails the expectation instead of ending
    // the process by SIGPIPE.
    EXPECT_EQ(::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

std::string LoopbackPeer::receive(size_t count) const {
    std::string bytes(count, '\0');
    EXPECT_EQ(recv(connection_, bytes.data(), count, MSG_WAITALL), std::ssize(bytes));
    return bytes;
}

void LoopbackPeer::hangUp() {
    // The exchange leaves -1 behind, so a second call, such as the destructor's, closes nothing.
    if (connection_ >= 0) close(std::exchange(connection_, -1));
}

void LoopbackPeer::stopListening() {
    if (listener_ >= 0) close(std::exchange(listener_, -1));
}

}  // namespace kx
