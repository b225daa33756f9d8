/*
 * Runs the game's sockets against a local peer and checks connecting, reading frames, sending and
 * loss. An incoming frame is an id and a length of four bytes each, followed by base64 text
 * holding JSON. connect() opens a slot and accepts it on the peer's side, deliver() sends bytes
 * and waits until the client has read them, and the effects then show in Heard and in the role.
 * The role is logged in first, because the greeting carries its pid and a frame's sync needs a
 * role to change.
 */
#include "core/net/CGameSocket.h"
#include "core/net/SocketManager.h"
#include "tests/client/core/Loopback.h"
#include "tests/client/core/PlayerFixture.h"

namespace kx {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes both numbers lowest seven bits first, which holds values below 2^28. The id 2004 is 15 *
// 128 + 84 and becomes D4 8F 80 80.
std::string header(size_t id, size_t length) {
    std::string bytes;
    for (const size_t value : {id, length}) {
        // The top bit of each byte is noise to the reader.
        for (int shift = 0; shift < 28; shift += 7) bytes += static_cast<char>(0x80 | (value >> shift & 0x7F));
    }
    return bytes;
}

std::string frame(int id, std::string_view base64) {
    return header(id, base64.size()).append(base64);
}

constexpr std::string_view kDataOne = "eyJkYXRhIjoxfQ==";           // {"data":1}
constexpr std::string_view kGoldFive = "eyJzeW5jIjp7ImMiOjV9fQ==";  // {"sync":{"c":5}}

class SocketTest : public PlayerFixture {
protected:
    SocketTest() { logIn(); }

    void connect(LoopbackPeer& to, SocketSlot slot) {
        sockets.createSocket("127.0.0.1", to.port(), slot);
        ASSERT_TRUE(sockets.isConnected(slot));
        to.accept();
    }

    /// Sends to the main slot and waits until the client has read it all.
    void deliver(std::string_view bytes) {
        const CGameSocket* socket = sockets.getSocket(SocketSlot::Main);
        // Worked out before sending, because the counter runs on from earlier deliveries. An empty
        // delivery is complete at once.
        const uint64_t total = socket->bytesReceived() + bytes.size();
        peer.send(bytes);
        ASSERT_TRUE(pumpUntil([&] { return socket->bytesReceived() == total; }));
    }

    bool awaitLoss(SocketSlot slot) {
        return pumpUntil([&] { return !sockets.isConnected(slot); });
    }

    LoopbackPeer peer;
    SocketManager& sockets = SocketManager::sharedManager();
};

TEST_F(SocketTest, TheMainSlotSaysHelloAndStartsOneChatPoller) {
    LoopbackHttp http;
    connect(peer, SocketSlot::Main);
    connect(peer, SocketSlot::Main);
    sockets.update();
    // The suffix s keeps the zero bytes, at which a plain C string would end. 0x25 is 37, the
    // length of the text with its newline.
    const std::string hello = "VLEK\x25\0\0\0{\"key\":\"pid\",\"message\":{\"pid\":\"12\"}}\n"s;
    EXPECT_EQ(peer.receive(hello.size()), hello);

    Scheduler::instance().tick(4.9f);
    EXPECT_THAT(http.settle(), IsEmpty());
    // 4.9 and 0.1 make the five seconds after which the poll is due. A single request shows that
    // connecting twice did not start a second poller.
    Scheduler::instance().tick(0.1f);
    EXPECT_THAT(http.settle(), ElementsAre(testing::Field(&LoopbackHttp::Request::path, "/ChatServer/ReceiveMessage")));
}

TEST_F(SocketTest, ARefusedConnectionOrAHostNameLeavesTheSlotEmpty) {
    for (const char* host : {"localhost", "", "127.000.000.0001"})
        sockets.createSocket(host, peer.port(), SocketSlot::Duel);
    peer.stopListening();
    sockets.createSocket("127.0.0.1", peer.port(), SocketSlot::Main);
    EXPECT_EQ(sockets.socketCount(), 0);
    EXPECT_FALSE(sockets.pushMsg(SocketSlot::Main, 1, "x"));
    // A connection that was never made does not count as a lost one.
    EXPECT_FALSE(logged("socket destroy"));
}

TEST_F(SocketTest, FramesSurviveBeingSplitAndJoinedAtAnyByte) {
    connect(peer, SocketSlot::Main);
    Heard heard{"HandleNews", "RoomOutPlayer"};
    const std::string stream = frame(2004, kDataOne) + frame(2003, kDataOne);
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        deliver(stream.substr(0, cut));
        // Each frame has 8 header and 16 body bytes, so the expected count is 0 up to cut 23, 1 up
        // to 47 and 2 at 48.
        EXPECT_EQ(heard.count(), cut / (stream.size() / 2));
        deliver(stream.substr(cut));
        EXPECT_THAT(heard.take(), ElementsAre("HandleNews:2000 1", "RoomOutPlayer:2000 1"));
    }
}

TEST_F(SocketTest, LongFramesAreReadWholeAcrossTheEndOfTheRing) {
    connect(peer, SocketSlot::Main);
    Heard heard{"PvpCmdHandle"};
    // {"data":" then abc ten thousand times, then "}
    std::string body = "eyJkYXRhIjoi";
    std::string text;
    for (int i = 0; i < 10000; ++i) {
        // Base64 can be joined like this only in whole groups of four characters, each standing
        // for three bytes; the opening part is nine bytes long and ends on such a border.
        body += "YWJj";
        text += "abc";
    }
    for (int i = 0; i < 4; ++i) {
        deliver(frame(201, body + "In0="));
        EXPECT_TRUE(heard.take() == std::vector{"PvpCmdHandle:2000 \"" + text + '"'}) << i;
    }
}

TEST_F(SocketTest, EmptyUnknownAndGarbledFramesDoNotStopTheStream) {
    connect(peer, SocketSlot::Main);
    Heard heard{"ComeInBattle", "RoomEnterPlayer"};
    // Id 77 has no notification here, yet its sync still sets the gold. The two frames with id 203
    // give one post between them.
    deliver(frame(203, "") + frame(77, kGoldFive) + frame(203, "!!") + frame(2002, kDataOne));
    EXPECT_THAT(heard.take(), ElementsAre("ComeInBattle:2000 null", "RoomEnterPlayer:2000 1"));
    EXPECT_EQ(currentRole().gold, 5);
    EXPECT_EQ(std::ranges::count(log.lines(), "negative length ?! 0"), 1);
}

TEST_F(SocketTest, LosingTheMainSlotEmptiesItWhileALostDuelSlotStays) {
    LoopbackPeer duel;
    connect(peer, SocketSlot::Main);
    connect(duel, SocketSlot::Duel);
    Heard heard{"HandleNews", "PvpCmdHandle"};
    sockets.update();
    // Closing a socket that holds unread bytes can send a reset, which may discard the frame sent
    // just before. Reading everything first avoids that.
    peer.receive(sockets.getSocket(SocketSlot::Main)->bytesSent());
    peer.send(frame(2004, kDataOne));
    peer.hangUp();
    ASSERT_TRUE(awaitLoss(SocketSlot::Main));
    EXPECT_TRUE(logged("socket destroy"));

    duel.send(frame(201, kDataOne));
    duel.hangUp();
    ASSERT_TRUE(awaitLoss(SocketSlot::Duel));
    EXPECT_THAT(heard.take(), ElementsAre("HandleNews:2000 1", "PvpCmdHandle:2000 1"));
    // The one still counted is the lost duel slot, which takes no more messages.
    EXPECT_EQ(sockets.socketCount(), 1);
    EXPECT_FALSE(sockets.pushMsg(SocketSlot::Duel, 201, "x"));
}

TEST_F(SocketTest, SendingToAClosedPeerIsALossNotASignal) {
    CGameSocket socket;
    int losses = 0;
    socket.registerSocketDestroy([&] { ++losses; });
    ASSERT_TRUE(socket.Create("127.0.0.1", peer.port(), 5, true));
    peer.accept();
    peer.hangUp();
    // The first writes after the hang-up may still succeed, so the loop goes on until one fails.
    // If such a write raised SIGPIPE, it would end the test program by default.
    EXPECT_TRUE(pumpUntil([&] { return !(socket.SendMsg("x") && socket.Flush()); }));
    EXPECT_EQ(losses, 1);
}

TEST_F(SocketTest, AnOversizedFrameIsRefusedGoingOutAndALossComingIn) {
    connect(peer, SocketSlot::Main);
    // With the eight header bytes the first body fills the capacity exactly, and the second is one
    // byte too long.
    EXPECT_TRUE(sockets.pushMsg(SocketSlot::Main, 1, std::string(CGameSocket::kSendCapacity - 8, 'x')));
    EXPECT_FALSE(sockets.pushMsg(SocketSlot::Main, 1, std::string(CGameSocket::kSendCapacity - 7, 'x')));
    EXPECT_TRUE(sockets.isConnected(SocketSlot::Main));

    // The header alone announces a frame of capacity + 1 bytes. It could never lie whole in the
    // ring, so waiting for the rest would have no end.
    peer.send(header(2004, CGameSocket::kRingCapacity - 7));
    EXPECT_TRUE(awaitLoss(SocketSlot::Main));
    EXPECT_TRUE(logged("socket destroy"));
}

TEST_F(SocketTest, TheOrderToLogInAgainRemovesBothSocketsAndWhatFollowsIt) {
    LoopbackPeer duel;
    connect(peer, SocketSlot::Main);
    connect(duel, SocketSlot::Duel);
    Heard heard{"HandleNews"};
    // The sync of 2007 is applied before the sockets go, while the 2004 that arrives right behind
    // it is no longer posted.
    peer.send(frame(2007, kGoldFive) + frame(2004, kDataOne));
    ASSERT_TRUE(awaitLoss(SocketSlot::Main));
    EXPECT_EQ(sockets.socketCount(), 0);
    EXPECT_EQ(currentRole().gold, 5);
    EXPECT_THAT(heard.take(), IsEmpty());
}

}  // namespace
}  // namespace kx
