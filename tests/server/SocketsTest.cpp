// The socket loop shares out its passes: a flooding peer gets a few frames a pass, and everybody gets a turn.
#include <list>
#include <numeric>
#include <thread>

#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kPerConnection = 8;
constexpr int kPerPass = 64;

/// Frames whose ids say who sent them and in which order: peer * 1000 + sequence.
std::string framesOf(int peer, int count) {
    std::string frames;
    for (int sequence = 0; sequence < count; ++sequence) frames += clientFrame(peer * 1000 + sequence, object());
    return frames;
}

/// Reads until the connections hold `bytes` in all.
void readAll(Sockets& sockets, std::size_t bytes) {
    for (int tries = 0; tries < 200; ++tries) {
        sockets.exchange(0);
        std::size_t held = 0;
        for (const auto& connection : sockets.connections()) held += connection.reader.held();
        if (held >= bytes) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    FAIL() << "the peers' frames did not arrive";
}

TEST(Sockets, AFloodIsServedAFewFramesAPassAndEveryPeerHasItsTurn) {
    const auto address = drive::privateLoopbackAddress();
    Sockets sockets(address);
    // Ten duellists who have said hello and send twenty frames each, then a newcomer with its hello.
    constexpr int kFlooders = 10;
    constexpr int kEach = 20;
    std::list<Peer> peers;
    std::size_t bytes = 0;
    for (int peer = 1; peer <= kFlooders + 1; ++peer) {
        peers.emplace_back(address, static_cast<int>(Channel::Duel), fmt::format("127.9.5.{}", peer));
        readAll(sockets, bytes);
        const auto frames = framesOf(peer, peer <= kFlooders ? kEach : 1);
        peers.back().send(frames);
        bytes += frames.size();
        if (peer <= kFlooders) sockets.connections().back().pid = fmt::format("duellist{}", peer);
    }
    readAll(sockets, bytes);

    std::map<int, int> next;  // By peer: the sequence number that must come next.
    const auto pass = [&] {
        std::vector<int> order;
        std::map<int, int> taken;
        for (const auto& [connection, frame] : sockets.takeFrames()) {
            const int peer = frame.id / 1000;
            EXPECT_EQ(frame.id % 1000, next[peer]++) << "peer " << peer << " out of order";
            if (taken[peer]++ == 0) order.push_back(peer);
        }
        for (const auto& [peer, count] : taken) EXPECT_LE(count, kPerConnection) << "peer " << peer;
        return order;
    };

    // The newcomer's hello comes first; eight duellists fill the pass; the two left out begin the next one.
    const auto first = pass();
    ASSERT_EQ(first.size(), 9U);
    EXPECT_EQ(first.front(), kFlooders + 1);
    EXPECT_EQ(std::accumulate(next.begin(), next.end(), 0, [](int sum, const auto& peer) { return sum + peer.second; }),
              kPerPass);
    EXPECT_TRUE(sockets.hasFramesWaiting());
    const auto second = pass();
    ASSERT_GE(second.size(), 2U);
    EXPECT_EQ(second[0], 9);
    EXPECT_EQ(second[1], 10);

    // Nothing is lost: later passes bring the rest.
    while (sockets.hasFramesWaiting()) pass();
    for (int peer = 1; peer <= kFlooders; ++peer) EXPECT_EQ(next[peer], kEach) << "peer " << peer;
}

}  // namespace
}  // namespace server
