/*
 * Sends requests through HttpClient to a real server in the same process and checks which replies
 * come, in what order and when. Requests travel in the background, but their callbacks run only
 * inside a Scheduler tick, so a test waits for the work and then ticks. The slow handler blocks on
 * a shared future until a test, or the fixture's destructor, drops the promise behind it.
 */
#include "engine/io/HttpClient.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/base/BackgroundWork.h"

namespace kx {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A real server on loopback: ".../echo" echoes, ".../slow" waits for the test, ".../cut" breaks off, all else is 404.
struct HttpClientTest : testing::Test {
    HttpClientTest() {
        // Keeps a proxy set in the environment from catching the loopback requests.
        setenv("no_proxy", "*", 1);
        server.Post(".*/echo", [](const httplib::Request& in, httplib::Response& out) { out.body = in.body; });
        server.Get(".*/echo", [](const httplib::Request&, httplib::Response& out) { out.body = "got"; });
        server.Post(".*/slow", [this](const httplib::Request&, httplib::Response&) { released.wait(); });
        server.Post(".*/cut", [](const httplib::Request&, httplib::Response& out) {
            // Announces 100 bytes, writes 4 and then returns false at offset 4, so the connection
            // ends before the body is complete.
            out.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                return offset == 0 && sink.write("half", 4);
            });
        });
        // The system picks a free port, and binding before the listener starts makes it known
        // here.
        host = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpClientTest() override {
        // Destroying the promise makes the future ready, and wait() returns without throwing. This
        // comes before the stop, because a handler still waiting would keep the listener from
        // ending.
        release.reset();
        server.stop();
    }

    void send(HttpRequest request) {
        client.send(std::move(request), [this](const HttpResponse& reply) {
            replies.push_back(reply);
            tags.push_back(reply.tag);
        });
    }
    // Ticks with no frame time, so held replies do not come due here. There is no deadline: it
    // returns only once that many replies are in.
    void tickUntilReplies(size_t count) {
        while (replies.size() < count) {
            BackgroundWork::waitUntilNone(1ms);
            Scheduler::instance().tick(0);
        }
    }

    std::optional<std::promise<void>> release{std::in_place};
    std::shared_future<void> released = release->get_future();
    httplib::Server server;
    // Declared after the server, so it is joined before the server is destroyed.
    std::jthread listener;
    std::string host;
    HttpClient client;
    std::vector<HttpResponse> replies;
    std::vector<std::string> tags;
};

TEST_F(HttpClientTest, RepliesCarryExactBytesAndComeOnlyWithATick) {
    // The length is given because the text has a zero byte inside, where a plain C string would
    // end.
    const std::string bytes("a=%20\0\xff\n", 8);
    send({.url = host + "/echo", .body = bytes, .tag = "post"});
    send({.method = HttpMethod::Get, .url = "http://" + host + "/echo", .tag = "get"});
    ASSERT_TRUE(BackgroundWork::waitUntilNone(60s));
    // Both answers have arrived, yet they count as in flight until a tick delivers them.
    EXPECT_EQ(client.inFlight(), 2);

    Scheduler::instance().tick(0);
    ASSERT_THAT(tags, ElementsAre("post", "get"));
    EXPECT_TRUE(replies[0].succeeded());
    EXPECT_EQ(replies[0].body, bytes);
    EXPECT_EQ(replies[1].body, "got");
    EXPECT_EQ(client.inFlight(), 0);
}

TEST_F(HttpClientTest, ASlowRequestHoldsUpOnlyItsOwnLane) {
    send({.url = host + "/chat/slow", .tag = "poll"});
    send({.url = host + "/chat/echo", .tag = "say"});
    send({.url = host + "/main/echo", .tag = "buy"});
    // Only "buy" can arrive now: "poll" is blocked, and "say" waits behind it under the same /chat
    // path.
    tickUntilReplies(1);
    release.reset();
    tickUntilReplies(3);
    EXPECT_THAT(tags, ElementsAre("buy", "poll", "say"));
}

TEST_F(HttpClientTest, AHeldReplyWaitsInFrameTimeAndKeepsItsPlace) {
    client.setMonitor({.beforeSending = [](HttpRequest& request) { return request.tag == "held" ? 1.0f : 0.0f; }});
    send({.url = host + "/echo", .tag = "held"});
    send({.url = host + "/echo", .tag = "next"});
    ASSERT_TRUE(BackgroundWork::waitUntilNone(60s));
    // The network is done by now, so only the second of frame time holds the reply back; two ticks
    // of 0.5 use it up. "next" is ready too but must not overtake.
    Scheduler::instance().tick(0.5f);
    EXPECT_THAT(tags, ElementsAre());
    Scheduler::instance().tick(0.5f);
    EXPECT_THAT(tags, ElementsAre("held", "next"));
}

TEST_F(HttpClientTest, EveryKindOfFailureIsAnswered) {
    // A reply from the server keeps its status. A body cut short, a limit of 50 ms on a handler
    // that nobody releases, a refused port, a scheme other than HTTP and an empty address all give
    // kNoConnection.
    const std::pair<HttpRequest, int> cases[] = {
        {{.url = host + "/unknown"}, 404},
        {{.url = host + "/cut"}, HttpResponse::kNoConnection},
        {{.url = host + "/slow", .transferLimit = 50ms}, HttpResponse::kNoConnection},
        {{.url = "127.0.0.1:1/refused"}, HttpResponse::kNoConnection},
        {{.method = HttpMethod::Get, .url = "file:///etc/passwd"}, HttpResponse::kNoConnection},
        {{.url = ""}, HttpResponse::kNoConnection},
    };
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(request.url);
        send(request);
        tickUntilReplies(replies.size() + 1);
        EXPECT_EQ(replies.back().status, status);
        EXPECT_NE(replies.back().error, "");
        // The four bytes that came before the break are not passed on either.
        EXPECT_EQ(replies.back().body, "");
    }
}

}  // namespace
}  // namespace kx
