#include "core/net/CGameSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kx {
namespace {

bool switchOn(int descriptor, int level, int option) {
    const int on = 1;
    return setsockopt(descriptor, level, option, &on, sizeof on) == 0;
}

/// A refused connection ends the wait just as an accepted one does: only the pending error tells them apart.
bool awaitConnection(int descriptor, int waitSeconds) {
    pollfd watched{.fd = descriptor, .events = POLLOUT, .revents = 0};
    int ready = 0;
    do {
        ready = poll(&watched, 1, waitSeconds * 1000);
    } while (ready < 0 && errno == EINTR);

    int error = 0;
    socklen_t size = sizeof error;
    return ready > 0 && getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

bool CGameSocket::Create(const std::string& host, int port, int waitSeconds, bool keepAlive) {
    Destroy(false);
    bytesSent_ = 0;
    bytesReceived_ = 0;
    if (!connectTo(host, port, waitSeconds, keepAlive)) closeSocket();
    return isOpen();
}

bool CGameSocket::connectTo(const std::string& host, int port, int waitSeconds, bool keepAlive) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return false;

    descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (!isOpen()) return false;
    if (keepAlive && !switchOn(descriptor_, SOL_SOCKET, SO_KEEPALIVE)) return false;
    // Writes are already gathered into one a frame, and a duel stands still until each has arrived.
    switchOn(descriptor_, IPPROTO_TCP, TCP_NODELAY);

    if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    return !hasError() && awaitConnection(descriptor_, waitSeconds);
}

void CGameSocket::Destroy(bool notify) {
    closeSocket();
    sendBuffer_.clear();
    recvStart_ = 0;
    recvCount_ = 0;
    if (notify && lossHandler_) lossHandler_();
}

bool CGameSocket::SendMsg(std::string_view bytes) {
    if (!isOpen() || bytes.empty() || bytes.size() > kSendCapacity) return false;
    const auto fits = [&] { return sendBuffer_.size() + bytes.size() <= kSendCapacity; };
    if (!fits() && !Flush()) return false;
    if (!fits()) {
        Destroy(true);
        return false;
    }
    sendBuffer_.append(bytes);
    return true;
}

bool CGameSocket::Flush() {
    if (!isOpen()) return false;
    if (sendBuffer_.empty()) return true;
    const ssize_t sent = send(descriptor_, sendBuffer_.data(), sendBuffer_.size(), MSG_NOSIGNAL);
    if (sent < 0) {
        if (hasError()) Destroy(true);
        return isOpen();
    }
    sendBuffer_.erase(0, static_cast<size_t>(sent));
    bytesSent_ += static_cast<size_t>(sent);
    return true;
}

bool CGameSocket::ReceiveMsg(std::span<char> out, bool peek) {
    if (!isOpen() || out.empty()) return false;
    if (recvCount_ < out.size() && !recvFromSock()) return false;
    if (recvCount_ < out.size()) return false;

    const size_t beforeWrap = std::min(out.size(), kRingCapacity - recvStart_);
    std::copy_n(recvRing_.data() + recvStart_, beforeWrap, out.data());
    std::copy_n(recvRing_.data(), out.size() - beforeWrap, out.data() + beforeWrap);
    if (!peek) {
        recvStart_ = (recvStart_ + out.size()) % kRingCapacity;
        recvCount_ -= out.size();
    }
    return true;
}

bool CGameSocket::recvFromSock() {
    const size_t space = kRingCapacity - recvCount_;
    if (space == 0) return false;
    const size_t writeAt = (recvStart_ + recvCount_) % kRingCapacity;
    const size_t beforeWrap = std::min(space, kRingCapacity - writeAt);
    const iovec gaps[] = {{recvRing_.data() + writeAt, beforeWrap}, {recvRing_.data(), space - beforeWrap}};

    const ssize_t received = readv(descriptor_, gaps, std::size(gaps));
    if (received <= 0) {
        const bool peerClosed = received == 0;
        if (peerClosed || hasError()) Destroy(true);
        return false;
    }
    recvCount_ += static_cast<size_t>(received);
    bytesReceived_ += static_cast<size_t>(received);
    return true;
}

bool CGameSocket::hasError() {
    return errno != EAGAIN && errno != EINPROGRESS && errno != EINTR;
}

void CGameSocket::closeSocket() {
    if (isOpen()) close(descriptor_);
    descriptor_ = kClosed;
}

}  // namespace kx
