#include "server/Sockets.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace server {
namespace {

constexpr int kOn = 1;
/// A peer this far behind has stopped reading.
constexpr std::size_t kMostUnsent = 1 << 20;
/// Keeps one talkative peer from holding up the others.
constexpr int kReadsPerExchange = 16;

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

void Sockets::exchange() {
    for (const auto& [channel, listener] : listeners_) {
        for (int fd = 0; (fd = accept4(listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
            connections_.push_back({Descriptor(fd), channel});
        }
    }
    for (auto& connection : connections_) {
        connection.send({});
        receive(connection);
    }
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
