/*
 * Runs a server on a virtual clock and lets a test decide what it answers. Every request passes
 * through intercept(), which records it and then either gives the oldest answer ordered for that
 * action or lets the server serve it. Changes to roles go through the server's edit(), while the
 * mutex guards the recorded requests and the ordered answers.
 */
#include "tests/controls/ServerControls.h"

#include <fmt/format.h>
#include <unistd.h>

#include "server/Economy.h"
#include "server/World.h"

namespace drive {

std::string privateLoopbackAddress() {
    // Process ids stay below 2^22, and the 64 keeps clear of 127.0.0.1.
    const int id = getpid();
    // Process 70000 gets 65, 17 and 112 as its last three parts. The second part stays within 64
    // to 127.
    return fmt::format("127.{}.{}.{}", 64 + (id >> 16), id >> 8 & 255, id & 255);
}

ServerControls::ServerControls(server::Options options, std::int64_t epochSeconds)
    : now_(static_cast<double>(epochSeconds)) {
    options.seed = options.seed.value_or(1);
    options.cheapHashing = true;
    // Both callbacks hold `this`, so they must not outlive this object. The server is the last
    // member and is therefore destroyed first, before the mutex and queues that intercept() uses.
    options.clock = [this] { return now(); };
    options.interceptor = [this](const auto& request, const auto& serve) { return intercept(request, serve); };
    server_ = std::make_unique<server::Server>(std::move(options));
}

void ServerControls::advance(double seconds) {
    // The clock moves first, so that whatever the poll serves sees the new time. Fractions add up:
    // three steps of 0.4 move now() on by one whole second from a whole start.
    now_ += seconds;
    server_->poll();
}

void ServerControls::setDate(std::int64_t epochSeconds) {
    // Nothing is polled here, and the date may go backwards.
    now_ = static_cast<double>(epochSeconds);
}

void ServerControls::failWithCode(const std::string& action, int code) {
    // The doubled braces are literal ones: code 5 gives {"ret":5}.
    answerWith(action, fmt::format(R"({{"ret":{}}})", code));
}

void ServerControls::failWithStatus(const std::string& action, int httpStatus) {
    order(action, {.status = httpStatus});
}

void ServerControls::answerWith(const std::string& action, const std::string& body) {
    order(action, {.body = body});
}

void ServerControls::dropSocket(server::Channel channel) {
    server_->disconnect(channel);
}

void ServerControls::push(int roleId, int messageId, const Json::Value& data) {
    server_->edit([&](server::World& world) { world.role(roleId).push(messageId, data); });
}

void ServerControls::editRole(int roleId, const Json::Value& members) {
    server_->edit([&](server::World& world) {
        for (const auto& name : members.getMemberNames()) world.role(roleId)[name.c_str()] = members[name];
    });
}

void ServerControls::give(int roleId, const std::string& code, int count) {
    server_->edit([&](server::World& world) { grant(world.role(roleId), code, count); });
}

void ServerControls::addSync(int roleId, const Json::Value& members) {
    server_->edit([&](server::World& world) {
        for (const auto& name : members.getMemberNames()) world.role(roleId).announce(name.c_str(), members[name]);
    });
}

Json::Value ServerControls::roleRecord(int roleId) {
    Json::Value record;
    // The record is filled through a reference, so edit() must have run the function by the time
    // it returns.
    server_->edit([&](server::World& world) { record = world.role(roleId).record(); });
    return record;
}

std::vector<server::Request> ServerControls::takeRequests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
}

void ServerControls::order(const std::string& action, server::Response answer) {
    const std::scoped_lock lock(mutex_);
    faults_[action].push_back(std::move(answer));
}

server::Response ServerControls::intercept(const server::Request& request,
                                           const std::function<server::Response()>& serve) {
    {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request);
        // An action without orders gets an empty queue here, hence the test before front() is
        // read.
        if (auto& waiting = faults_[request.action]; !waiting.empty()) {
            auto answer = std::move(waiting.front());
            waiting.pop_front();
            return answer;
        }
    }
    // The lock is released by now, so serving a request does not hold up order() or
    // takeRequests().
    return serve();
}

}  // namespace drive
