// The bytes of the main socket: frame headers, base64 bodies, and the sync and data inside them.
// A peer on a loopback port plays the server; every input gets a connection of its own.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core/net/CGameSocket.h"
#include "core/net/SocketManager.h"
#include "engine/base/Object.h"
#include "tests/fuzz/Fuzzing.h"

using namespace kx;

namespace {

/// More than enough polls for what fits in the ring, which is more than an input can be.
constexpr int kMostPolls = 64;

int listener = -1;
int listeningPort = 0;

void need(bool condition, const char* what) {
    if (condition) return;
    std::perror(what);
    std::abort();
}

void listenOnLoopback() {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    need(listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
             listen(listener, 1) == 0 && getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) == 0,
         "loopback listener");
    listeningPort = ntohs(address.sin_port);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    fuzz::loadSamplePack();
    listenOnLoopback();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const AutoreleasePool frame;
    fuzz::logInRole();
    SocketManager& sockets = SocketManager::sharedManager();
    sockets.createSocket("127.0.0.1", listeningPort, SocketSlot::Main);
    const int peer = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    need(peer >= 0 && sockets.isConnected(SocketSlot::Main), "loopback connection");

    const CGameSocket* socket = sockets.getSocket(SocketSlot::Main);
    const uint64_t total = socket->bytesReceived() + size;
    need(size == 0 || send(peer, data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size), "sending");
    for (int poll = 0; poll < kMostPolls && (socket = sockets.getSocket(SocketSlot::Main)) && socket->isOpen() &&
                       socket->bytesReceived() < total;
         ++poll) {
        sockets.update();
    }
    // Once more for the frames of the last bytes, then the connection ends with the input.
    sockets.update();
    sockets.removeAllSocket();
    close(peer);
    return 0;
}
