#include "server/Sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <set>

namespace server {
namespace {

constexpr int kOn = 1;
/// A peer this far behind has stopped reading.
constexpr std::size_t kMostUnsent = 1 << 20;
/// Keeps one talkative peer from holding up the others.
constexpr int kReadsPerExchange = 16;
/// A peer whose frames wait unhandled is not read until they are down to this many bytes, so that it waits in the
/// peer's own buffers instead of in the server's memory. Room for a few of the longest frames.
constexpr std::size_t kMostHeld = 1 << 15;
/// A duellist sends a command a frame of the battle; each costs a transaction under the game's lock, so a pass takes
/// a few of each account and of each address, which may be one player's many sockets. A newcomer's hello, its first
/// frame, comes before them all, for a request that follows it may cause a push.
constexpr int kFramesPerAccount = 4;
constexpr int kFramesPerAddress = 4;
constexpr std::size_t kFramesPerPass = 64;
/// A client says hello as soon as it connects; a connection that does not is closed once more than this long has
/// passed. The clock counts whole seconds, and one accepted late in a second must still have the whole five.
constexpr std::int64_t kSecondsToHello = 5;
/// Room for the two sockets of several devices behind one address.
constexpr std::size_t kMostPerAddress = 16;
/// Well below the descriptors that a process may have, which the HTTP front and the database share.
constexpr std::size_t kMostConnections = 512;

bool wouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

Descriptor listenOn(const std::string& address, int port) {
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    // The server list hands this address to clients, so "any address" will not do.
    if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 || local.sin_addr.s_addr == INADDR_ANY) {
        throw std::runtime_error(
            fmt::format("clients cannot reach \"{}\"; give --address as a dotted IPv4 address", address));
    }
    Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    if (bind(listener.get(), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        listen(listener.get(), SOMAXCONN) != 0) {
        throw cannotListen(address, port);
    }
    return listener;
}

void receive(Connection& connection) {
    std::array<char, 4096> bytes;
    for (int reads = 0; reads < kReadsPerExchange; ++reads) {
        const auto count = recv(connection.socket.get(), bytes.data(), bytes.size(), 0);
        if (count <= 0) {
            if (count == 0 || !wouldBlock()) connection.closing = true;
            return;
        }
        connection.reader.feed({bytes.data(), static_cast<std::size_t>(count)});
    }
}

}  // namespace

std::runtime_error cannotListen(const std::string& address, int port) {
    return std::runtime_error(fmt::format(
        "cannot listen on {}:{}; stop the server that is using it or choose another --address", address, port));
}

Descriptor::~Descriptor() {
    if (fd_ >= 0) close(fd_);
}

void Connection::send(std::string_view bytes) {
    unsent += bytes;
    if (unsent.empty()) return;
    const auto sent = ::send(socket.get(), unsent.data(), unsent.size(), MSG_NOSIGNAL);
    if (sent > 0) unsent.erase(0, static_cast<std::size_t>(sent));
    if ((sent < 0 && !wouldBlock()) || unsent.size() > kMostUnsent) closing = true;
}

Sockets::Sockets(const std::string& address) {
    for (const auto channel : {Channel::Main, Channel::Duel}) {
        listeners_.emplace(channel, listenOn(address, static_cast<int>(channel)));
    }
}

void Sockets::exchange(std::int64_t now) {
    if (!spare_) spare_.emplace(open("/dev/null", O_RDONLY | O_CLOEXEC));
    for (const auto& [channel, listener] : listeners_) accept(channel, listener, now);
    for (auto& connection : connections_) {
        if (connection.pid.empty() && now - connection.openedAt > kSecondsToHello) connection.closing = true;
        if (connection.closing) continue;
        connection.send({});
        if (connection.reader.held() < kMostHeld) receive(connection);
    }
}

/// A full table, or an address that holds its share, turns the newcomer away at once.
void Sockets::accept(Channel channel, const Descriptor& listener, std::int64_t now) {
    for (;;) {
        sockaddr_in remote{};
        socklen_t length = sizeof remote;
        const int fd =
            accept4(listener.get(), reinterpret_cast<sockaddr*>(&remote), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if ((errno == EMFILE || errno == ENFILE) && spare_ && spare_->get() >= 0) {
                spare_.reset();
                Descriptor refused(::accept(listener.get(), nullptr, nullptr));
                spare_.emplace(open("/dev/null", O_RDONLY | O_CLOEXEC));
                continue;
            }
            return;
        }
        Descriptor socket(fd);
        const auto fromThere = std::ranges::count_if(connections_, [&](const Connection& connection) {
            return connection.peer == remote.sin_addr.s_addr && !connection.closing;
        });
        if (connections_.size() >= kMostConnections || static_cast<std::size_t>(fromThere) >= kMostPerAddress) continue;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
        connections_.push_back({std::move(socket), channel, remote.sin_addr.s_addr, now});
    }
}

std::vector<std::pair<Connection*, Frame>> Sockets::takeFrames() {
    std::vector<std::pair<Connection*, Frame>> frames;
    std::vector<Connection*> known;
    for (auto& connection : connections_) {
        if (connection.closing) continue;
        if (!connection.pid.empty()) {
            if (connection.reader.hasFrame()) known.push_back(&connection);
            continue;
        }
        if (auto frame = connection.reader.next()) frames.emplace_back(&connection, std::move(*frame));
        if (connection.reader.broken()) connection.closing = true;
    }

    // One frame of each address and account a round, so that many sockets of one party take no more than one socket
    // of another. Those served longest ago come first, in a round and among an address's connections.
    std::map<in_addr_t, int> ofAddress;
    std::map<std::string_view, int> ofAccount;
    for (bool progressed = true; progressed && frames.size() < kFramesPerPass;) {
        progressed = false;
        std::ranges::stable_sort(known, {}, &Connection::lastServed);
        std::set<in_addr_t> addressesServed;
        std::set<std::string_view> accountsServed;
        for (auto* connection : known) {
            if (frames.size() >= kFramesPerPass) break;
            const std::string_view pid = connection->pid;
            if (connection->closing || addressesServed.contains(connection->peer) || accountsServed.contains(pid) ||
                ofAddress[connection->peer] >= kFramesPerAddress || ofAccount[pid] >= kFramesPerAccount) {
                continue;
            }
            auto frame = connection->reader.next();
            if (connection->reader.broken()) connection->closing = true;
            if (!frame) continue;
            frames.emplace_back(connection, std::move(*frame));
            connection->lastServed = ++served_;
            ++ofAddress[connection->peer];
            ++ofAccount[pid];
            addressesServed.insert(connection->peer);
            accountsServed.insert(pid);
            progressed = true;
        }
    }
    return frames;
}

bool Sockets::hasFramesWaiting() const {
    return std::ranges::any_of(
        connections_, [](const Connection& connection) { return !connection.closing && connection.reader.hasFrame(); });
}

std::vector<std::pair<Channel, std::string>> Sockets::reap() {
    std::vector<std::pair<Channel, std::string>> closed;
    connections_.remove_if([&](const Connection& connection) {
        if (connection.closing && !connection.pid.empty()) closed.emplace_back(connection.channel, connection.pid);
        return connection.closing;
    });
    return closed;
}

Connection* Sockets::find(Channel channel, const std::string& pid) {
    for (auto& connection : connections_) {
        if (connection.channel == channel && connection.pid == pid && !connection.closing) return &connection;
    }
    return nullptr;
}

std::vector<pollfd> Sockets::watchList() const {
    std::vector<pollfd> watched;
    for (const auto& [channel, listener] : listeners_) watched.push_back({listener.get(), POLLIN});
    for (const auto& connection : connections_) watched.push_back({connection.socket.get(), POLLIN});
    return watched;
}

}  // namespace server
