// The development server as its owner sees it: the command line program, or a test that runs it in-process.
#pragma once

#include <json/value.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace server {

class World;

constexpr int kHttpPort = 8282;

/// The two TCP sockets; each value is the socket's port.
enum class Channel { Main = 9123, Duel = 9125 };

/// One POST to a server group, decoded.
struct Request {
    std::string group;                   ///< "PubServer", "MainServer" or "ChatServer".
    std::string action;                  ///< "ShopBuy"
    std::string pid;                     ///< The credential a login handed out; empty before the account login.
    std::string body;                    ///< The bytes as they arrived.
    std::string address;                 ///< The client's IPv4 address, dotted.
    std::optional<Json::Value> message;  ///< Nothing when the body is malformed.
};

struct Response {
    int status = 200;
    std::string body;
};

/// Stands between the wire and the game: answers a request itself or lets `serve` do it. It runs on the
/// request's own thread with no lock held, so it may block.
using Interceptor = std::function<Response(const Request& request, const std::function<Response()>& serve)>;

struct Options {
    std::filesystem::path pack;
    std::filesystem::path tables;   ///< The server's own tables, which phones never get; empty means beside the pack.
    std::filesystem::path data;     ///< Empty keeps the database in memory.
    std::filesystem::path updates;  ///< The hot update's "version" and the files that differ from the pack's.
    std::string address = "127.0.0.1";
    std::function<std::int64_t()> clock;  ///< Epoch seconds, asked from any thread; empty means the system's.
    std::optional<std::uint32_t> seed;
    bool cheapHashing = false;  ///< For tests: a password hash takes microseconds and protects nothing.
    /// For tests: called on a request's thread just before the hashes it asked for are worked out.
    std::function<void()> beforeHashing;
    Interceptor interceptor;
};

/// Whom a fixture was installed for.
struct Player {
    std::string account;
    std::string pid;  ///< A credential, to be sent as a logged-in client sends its pid.
    int roleId = 0;
};

/// HTTP is served on threads of its own from construction on; the sockets are served by poll().
/// Every member may be called from any thread.
class Server {
public:
    /// Throws std::runtime_error with a line for the user: a missing pack, a port in use.
    explicit Server(Options options);
    ~Server();

    /// Accepts and reads the sockets and runs what is due on the clock, waiting at most `wait` for traffic.
    void poll(std::chrono::milliseconds wait = {});

    /// Gives the SDK account `account` a role made from the fixture "newcomer" or "veteran", unless it has a role.
    Player installFixture(const std::string& fixture, const std::string& account, int profession = 1);

    /// Runs `change` as one transaction. What it does to a role reaches the client with the role's next reply.
    void edit(const std::function<void(World&)>& change);

    /// Closes the connections of one account (its public pid), or of everybody when `pid` is empty.
    void disconnect(Channel channel, const std::string& pid = {});

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
