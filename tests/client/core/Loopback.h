// Real servers on loopback ports of their own, for the client to talk to.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

/// Runs frames that take no game time until the condition holds. False when it still does not after some seconds.
[[nodiscard]] bool pumpUntil(const std::function<bool()>& condition);

/// Answers every POST alike, and becomes the base URL of the main, public and chat groups.
class LoopbackHttp {
public:
    struct Request {
        std::string path;
        std::string rawBody;
        /// The decoded "message", without its line feed.
        std::string message;
    };

    LoopbackHttp();
    ~LoopbackHttp();

    void answerWith(std::string body, int status = 200);
    /// Waits for every reply, then gives the requests that came since the last call.
    std::vector<Request> settle();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// A listening socket and the one connection it has accepted.
class LoopbackPeer {
public:
    LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    int port() const { return port_; }
    void accept();
    void send(std::string_view bytes) const;
    /// Blocks until they have all come.
    std::string receive(size_t count) const;
    void hangUp();
    void stopListening();

private:
    int listener_ = -1;
    int connection_ = -1;
    int port_ = 0;
};

}  // namespace kx
