// The socket loop shares out its passes: a flooding player gets a few frames a pass however many sockets they
// open, and everybody gets a turn.
#include <list>
#include <thread>

#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kPerShare = 4;  ///< Of an account, and of an address.
constexpr std::size_t kPerPass = 64;
constexpr int kSolos = 16;  ///< Players of one socket each: enough that a pass is full.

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

TEST(Sockets, APassIsSharedByAccountAndAddressNotBySocket) {
    const auto address = drive::privateLoopbackAddress();
    Sockets sockets(address);
    struct Sender {
        std::string from;
        std::string account;
        int frames;
    };
    // Three accounts behind one address, an account with a socket on each of two addresses, a player who sends
    // little, and enough others that a pass is full.
    std::vector<Sender> senders{{"127.9.5.1", "crowd1", 20}, {"127.9.5.1", "crowd2", 20}, {"127.9.5.1", "crowd3", 20},
                                {"127.9.5.2", "split", 20},  {"127.9.5.3", "split", 20},  {"127.9.5.4", "fair", 2}};
    for (int i = 0; i < kSolos; ++i) senders.push_back({fmt::format("127.9.6.{}", i), fmt::format("solo{}", i), 20});
    std::list<Peer> peers;
    std::size_t bytes = 0;
    for (int index = 1; const auto& sender : senders) {
        peers.emplace_back(address, static_cast<int>(Channel::Duel), sender.from);
        readAll(sockets, bytes);
        const auto frames = framesOf(index++, sender.frames);
        peers.back().send(frames);
        bytes += frames.size();
        sockets.connections().back().pid = sender.account;
    }
    // And a newcomer with its hello.
    peers.emplace_back(address, static_cast<int>(Channel::Duel), "127.9.5.9");
    readAll(sockets, bytes);
    peers.back().send(framesOf(0, 1));
    readAll(sockets, bytes + framesOf(0, 1).size());

    std::map<int, int> next;           // By sender: the sequence number that must come next.
    std::map<std::string, int> taken;  // By account, over all passes.
    const auto pass = [&] {
        std::vector<int> order;
        std::map<std::string, int> ofAccount;
        std::map<std::string, int> ofAddress;
        for (const auto& [connection, frame] : sockets.takeFrames()) {
            const int index = frame.id / 1000;
            EXPECT_EQ(frame.id % 1000, next[index]++) << "sender " << index << " out of order";
            order.push_back(index);
            if (index == 0) continue;
            ++ofAccount[senders[index - 1].account];
            ++ofAddress[senders[index - 1].from];
            ++taken[senders[index - 1].account];
        }
        for (const auto& [account, count] : ofAccount) EXPECT_LE(count, kPerShare) << account;
        for (const auto& [from, count] : ofAddress) EXPECT_LE(count, kPerShare) << from;
        // The accounts behind one address share its turns evenly.
        const auto [fewest, most] = std::ranges::minmax({taken["crowd1"], taken["crowd2"], taken["crowd3"]});
        EXPECT_LE(most - fewest, 1);
        return std::pair{order, ofAccount};
    };

    // The hello first; then every account has its turn, and the one that sends little is served whole.
    const auto [order, ofAccount] = pass();
    ASSERT_EQ(order.size(), kPerPass);
    EXPECT_EQ(order.front(), 0);
    EXPECT_EQ(ofAccount.size(), senders.size() - 1);
    EXPECT_EQ(ofAccount.at("fair"), 2);
    // Three sockets of one address, or two of one account, take about what a player's one does: the last turn of a
    // full pass may go to either.
    int leastOfOne = kPerShare;
    for (int i = 0; i < kSolos; ++i) leastOfOne = std::min(leastOfOne, ofAccount.at(fmt::format("solo{}", i)));
    EXPECT_LE(ofAccount.at("crowd1") + ofAccount.at("crowd2") + ofAccount.at("crowd3"), leastOfOne + 1);
    EXPECT_LE(ofAccount.at("split"), leastOfOne + 1);
    EXPECT_TRUE(sockets.hasFramesWaiting());

    // Nothing is lost: later passes bring the rest.
    while (sockets.hasFramesWaiting()) pass();
    for (std::size_t index = 1; index <= senders.size(); ++index) {
        EXPECT_EQ(next[static_cast<int>(index)], senders[index - 1].frames) << "sender " << index;
    }
}

/// The clock counts whole seconds, so a socket accepted late in one has most of a second less than it seems.
TEST(Sockets, ASocketHasFiveWholeSecondsToSayHello) {
    const auto address = drive::privateLoopbackAddress();
    Sockets sockets(address);
    Peer silent(address, static_cast<int>(Channel::Main));
    constexpr std::int64_t kAccepted = 100;
    for (int tries = 0; tries < 200 && sockets.connections().empty(); ++tries) {
        sockets.exchange(kAccepted);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(sockets.connections().size(), 1U);
    sockets.exchange(kAccepted + 5);
    EXPECT_FALSE(sockets.connections().front().closing);
    sockets.exchange(kAccepted + 6);
    EXPECT_TRUE(sockets.connections().front().closing);
}

}  // namespace
}  // namespace server
