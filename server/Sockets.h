// The two listening sockets and their connections, all non-blocking.
#pragma once

#include <netinet/in.h>
#include <poll.h>

#include <list>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "server/Wire.h"

namespace server {

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ~Descriptor();
    int get() const { return fd_; }

private:
    int fd_;
};

struct Connection {
    Descriptor socket;
    Channel channel;
    in_addr_t peer;         ///< The remote IPv4 address.
    std::int64_t openedAt;  ///< Epoch seconds.
    std::string pid;        ///< Empty until the first frame has named an account.
    FrameReader reader;
    std::string unsent;
    bool closing = false;
    std::uint64_t lastServed = 0;  ///< When a pass last took a frame of it, counted in frames.

    /// Sends what the peer will take now and keeps the rest.
    void send(std::string_view bytes);
};

class Sockets {
public:
    /// Throws std::runtime_error when a port cannot be had.
    explicit Sockets(const std::string& address);

    /// Accepts, reads and sends until nothing more can be done without waiting. `now` is in epoch seconds.
    void exchange(std::int64_t now);
    /// The frames for one pass: a few of each account and of each address and not many in all, so that one flooding
    /// player cannot hold the game for long, however many sockets they open. The first frame of each connection that
    /// has not said hello comes first, then the others' one at a time by turns, those served longest ago first; what
    /// is left waits for the next pass. A connection whose frames cannot be trusted is marked `closing`.
    std::vector<std::pair<Connection*, Frame>> takeFrames();
    /// Whether a connection holds a whole frame that no pass has taken yet.
    bool hasFramesWaiting() const;
    /// Closes the connections marked `closing` and says whose they were.
    std::vector<std::pair<Channel, std::string>> reap();

    std::list<Connection>& connections() { return connections_; }
    Connection* find(Channel channel, const std::string& pid);
    /// What to wait on for the next exchange().
    std::vector<pollfd> watchList() const;

private:
    void accept(Channel channel, const Descriptor& listener, std::int64_t now);

    std::map<Channel, Descriptor> listeners_;
    std::list<Connection> connections_;
    std::uint64_t served_ = 0;  ///< Counts the frames taken, for `Connection::lastServed`.
    /// Given up for a moment when the process runs out of descriptors, so that a waiting peer can be accepted and
    /// turned away: left waiting, it would keep the listener readable and the poll loop busy.
    std::optional<Descriptor> spare_;
};

/// The line for a user whose port is taken or whose address is not this machine's.
std::runtime_error cannotListen(const std::string& address, int port);

}  // namespace server
