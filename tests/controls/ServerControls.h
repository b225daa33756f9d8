// A server for tests and journeys, with a clock of its own, faults to order and a record of what it was asked.
#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "server/Server.h"

namespace drive {

/// A loopback address that no other test process is using.
std::string privateLoopbackAddress();

class ServerControls {
public:
    /// Starts the server with a seeded generator and cheap hashing. The clock and the interceptor of `options`
    /// are replaced; the clock starts at `epochSeconds`.
    ServerControls(server::Options options, std::int64_t epochSeconds);

    server::Server& server() { return *server_; }

    /// Moves the virtual clock and polls the sockets. Call it every
    /// frame.
    void advance(double seconds);
    void setDate(std::int64_t epochSeconds);
    std::int64_t now() const { return static_cast<std::int64_t>(now_); }

    // Each fault meets one request of that action: the next that no earlier fault is waiting for.
    void failWithCode(const std::string& action, int code);
    void failWithStatus(const std::string& action, int httpStatus);
    /// Answers with `body` as it stands, JSON or not; the game never sees the request.
    void answerWith(const std::string& action, const std::string& body);

    void dropSocket(server::Channel channel = server::Channel::Main);
    void push(int roleId, int messageId, const Json::Value& data);
    /// Sets members of the role's record, by their wire keys. The client learns of it with its next reply.
    void editRole(int roleId, const Json::Value& members);
    /// Grants any item, card, piece or currency code, as a reward would.
    void give(int roleId, const std::string& code, int count);
    /// Adds members to the sync of the role's next reply without changing the role.
    void addSync(int roleId, const Json::Value& members);
    Json::Value roleRecord(int roleId);

    /// The requests that have arrived since the last call, oldest first.
    std::vector<server::Request> takeRequests();

private:
    void order(const std::string& action, server::Response answer);
    server::Response intercept(const server::Request& request, const std::function<server::Response()>& serve);

    std::atomic<double> now_;
    std::mutex mutex_;
    std::map<std::string, std::deque<server::Response>> faults_;
    std::vector<server::Request> requests_;
    std::unique_ptr<server::Server> server_;
};

}  // namespace drive
