// The two listening sockets and their connections, all non-blocking.
#pragma once

#include <poll.h>

#include <list>
#include <map>
#include <stdexcept>
#include <utility>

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
    std::string pid;  ///< Empty until the first frame has named an account.
    FrameReader reader;
    std::string unsent;
    bool closing = false;

    /// Sends what the peer will take now and keeps the rest.
    void send(std::string_view bytes);
};

class Sockets {
public:
    /// Throws std::runtime_error when a port cannot be had.
    explicit Sockets(const std::string& address);

    /// Accepts, reads and sends until nothing more can be done without waiting.
    void exchange();
    /// Closes the connections marked `closing` and says whose they were.
    std::vector<std::pair<Channel, std::string>> reap();

    std::list<Connection>& connections() { return connections_; }
    Connection* find(Channel channel, const std::string& pid);
    /// What to wait on for the next exchange().
    std::vector<pollfd> watchList() const;

private:
    std::map<Channel, Descriptor> listeners_;
    std::list<Connection> connections_;
};

/// The line for a user whose port is taken or whose address is not this machine's.
std::runtime_error cannotListen(const std::string& address, int port);

}  // namespace server
