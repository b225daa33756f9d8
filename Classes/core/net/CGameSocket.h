// A non-blocking TCP client with a send buffer and a receive ring. It knows nothing of frames.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kx {

class CGameSocket {
public:
    static constexpr size_t kSendCapacity = 8192;
    static constexpr size_t kRingCapacity = 65536;

    CGameSocket() = default;
    CGameSocket(const CGameSocket&) = delete;
    CGameSocket& operator=(const CGameSocket&) = delete;
    ~CGameSocket() { closeSocket(); }

    /// Connects to a dotted IPv4 address, blocking for at most `waitSeconds`.
    bool Create(const std::string& host, int port, int waitSeconds, bool keepAlive);
    /// Closes and forgets both buffers; with `notify`, then calls the loss handler.
    void Destroy(bool notify);
    /// The handler must not destroy this object: the call that noticed the loss is still running.
    void registerSocketDestroy(std::function<void()> handler) { lossHandler_ = std::move(handler); }

    /// Queues bytes for `Flush`. A buffer that stays full counts as loss; more than it could ever hold is refused.
    bool SendMsg(std::string_view bytes);
    /// Sends as much as the system takes. False when the connection is closed or turns out lost.
    bool Flush();
    /// Fills `out` whole or not at all. With `peek` the bytes stay to be read again.
    bool ReceiveMsg(std::span<char> out, bool peek);

    bool isOpen() const { return descriptor_ != kClosed; }
    /// The traffic of this connection. It is at rest when nothing is queued and the totals equal the peer's.
    size_t bytesQueued() const { return sendBuffer_.size(); }
    uint64_t bytesSent() const { return bytesSent_; }
    uint64_t bytesReceived() const { return bytesReceived_; }

private:
    static constexpr int kClosed = -1;

    /// Whether the failure of the last system call is more than "not now".
    static bool hasError();
    bool connectTo(const std::string& host, int port, int waitSeconds, bool keepAlive);
    bool recvFromSock();
    void closeSocket();

    int descriptor_ = kClosed;
    std::string sendBuffer_;
    std::array<char, kRingCapacity> recvRing_{};
    size_t recvStart_ = 0;
    size_t recvCount_ = 0;
    uint64_t bytesSent_ = 0;
    uint64_t bytesReceived_ = 0;
    std::function<void()> lossHandler_;
};

}  // namespace kx
