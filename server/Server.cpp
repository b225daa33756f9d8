#include "server/Server.h"

#include <fmt/format.h>

#include <mutex>

#include "server/Accounts.h"
#include "server/Feature.h"
#include "server/Fixtures.h"
#include "server/Host.h"
#include "server/HttpFront.h"
#include "server/Sync.h"

namespace server {
namespace {

constexpr int kNotFound = 404;
constexpr int kInternalError = 500;
constexpr int kLogInAgainPush = 2007;
/// A request that wants a hash runs again once it is worked out; a login needs up to three, one after the other. Should
/// other requests keep changing what it must hash, the last round hashes under the lock.
constexpr int kMostRounds = 5;

const std::map<std::string, Group> kGroups{
    {"PubServer", Group::Public}, {"MainServer", Group::Main}, {"ChatServer", Group::Chat}};

Options withClock(Options options) {
    if (!options.clock) options.clock = [] { return std::time(nullptr); };
    return options;
}

Response refusal(Code code) {
    return {.body = compactJson(object({{"ret", static_cast<int>(code)}}))};
}

/// Names what failed, never what was sent: a body may hold a password.
void logFailure(std::string_view what, const std::exception& error) {
    fmt::print(stderr, "kelvoraxe-server: {} failed: {}\n", what, error.what());
}

}  // namespace

/// One lock serialises the whole game; a development server has no need of more.
class Server::Impl {
public:
    explicit Impl(Options options) : host(withClock(std::move(options))) {
        transact([](World& world) { populate(world); });
        http_.emplace(host.options, [this](const Request& request) { return serve(request); });
    }

    void transact(const std::function<void(World&)>& change) {
        World world(host);
        change(world);
        world.commit();
    }

    void serveSockets() {
        host.sockets.exchange(host.options.clock());
        for (auto& connection : host.sockets.connections()) {
            while (const auto frame = connection.reader.next()) receive(connection, *frame);
            if (connection.reader.broken()) connection.closing = true;
        }
        for (const auto& closed : host.sockets.reap()) {
            unprompted("a disconnection", [&](World& world) {
                if (auto* role = world.roleOfPid(closed.second)) features().onDisconnect(*role, closed.first);
            });
        }
    }

    void tick() {
        if (const auto now = host.options.clock(); std::exchange(lastTick_, now) != now) {
            unprompted("a tick", [](World& world) { features().onTick(world); });
        }
    }

    std::mutex mutex;
    Host host;

private:
    Response serve(const Request& request) {
        const auto group = kGroups.find(request.group);
        const auto* handler = group == kGroups.end() ? nullptr : features().findAction(group->second, request.action);
        if (!handler) return {.status = kNotFound};
        if (!request.message) return refusal(Code::BadRequest);

        Passwords passwords(host.options.cheapHashing, Passwords::Work::Later);
        for (int round = 1;; ++round) {
            if (round == kMostRounds) passwords.workAtOnce();
            {
                const std::scoped_lock lock(mutex);
                // A hello sent before this request must count before it, or a push the request causes would be lost.
                serveSockets();
                try {
                    return {.body = compactJson(answer(request, *handler, group->second, passwords))};
                } catch (const HashNeeded&) {
                    // Undone; it runs again once the hashes are there.
                } catch (const Refusal& refused) {
                    return refusal(refused.code);
                } catch (const Json::LogicError& mistyped) {
                    logFailure(request.action, mistyped);
                    return refusal(Code::BadRequest);
                } catch (const std::exception& error) {
                    logFailure(request.action, error);
                    return {.status = kInternalError};
                }
            }
            try {
                passwords.workOut();
            } catch (const std::exception& error) {
                logFailure(request.action, error);
                return {.status = kInternalError};
            }
        }
    }

    Json::Value answer(const Request& request, const Registry::AccountHandler& handler, Group group,
                       Passwords& passwords) {
        World world(host, &passwords);
        const auto pid = accountOfCredential(host.database, request.pid);
        AccountCall call{world, host.tables, pid, *request.message};
        call.credential = request.pid;
        call.address = request.address;
        handler(call);
        const auto* played = group != Group::Public && host.sessions.contains(pid) ? world.roleOfPid(pid) : nullptr;
        world.commit();

        auto reply = object({{"ret", static_cast<int>(call.code)}, {"data", call.data}});
        // After a login the session is another role's, or starts from the record just sent.
        if (played && host.sessions[pid].roleId == played->id()) {
            auto& session = host.sessions[pid];
            auto sync = syncBetween(std::exchange(session.known, played->record()), played->record());
            mergeSync(sync, std::exchange(session.pending, {}));
            if (!sync.empty()) reply["sync"] = std::move(sync);
        }
        return reply;
    }

    void receive(Connection& connection, const Frame& frame) {
        const auto body = parseJson(frame.body).value_or(Json::Value());
        const auto& message = body.isObject() ? body["message"] : Json::Value::nullSingleton();
        if (!message.isObject() || (connection.pid.empty() && !identify(connection, message["pid"]))) {
            connection.closing = true;
        } else if (const auto* handler = features().findFrame(connection.channel, frame.id)) {
            unprompted("a frame", [&](World& world) {
                AccountCall call{world, host.tables, connection.pid, message};
                (*handler)(call);
            });
        }
    }

    /// A connection's first frame must bring the credential of an account that has chosen a role. It displaces the
    /// account's older one.
    bool identify(Connection& connection, const Json::Value& credential) {
        const auto pid = credential.isString() ? accountOfCredential(host.database, credential.asString()) : "";
        if (pid.empty() || !host.sessions.contains(pid)) return false;
        if (auto* older = host.sockets.find(connection.channel, pid)) {
            if (connection.channel == Channel::Main) older->send(encodePush(kLogInAgainPush, object()));
            older->closing = true;
        }
        connection.pid = pid;
        return true;
    }

    /// A transaction that no reply waits for.
    void unprompted(std::string_view what, const std::function<void(World&)>& change) {
        try {
            transact(change);
        } catch (const Refusal&) {
            // Rolled back, and there is nobody to tell.
        } catch (const std::exception& error) {
            logFailure(what, error);
        }
    }

    std::int64_t lastTick_ = 0;
    std::optional<HttpFront> http_;  ///< Last, so that its threads end before the rest goes.
};

Server::Server(Options options) try : impl_(std::make_unique<Impl>(std::move(options))) {
} catch (const Refusal&) {
    throw std::runtime_error("the pack lacks a row that new roles need; rebuild it with ./run");
}

Server::~Server() = default;

void Server::poll(std::chrono::milliseconds wait) {
    std::unique_lock lock(impl_->mutex);
    if (wait.count() > 0) {
        auto watched = impl_->host.sockets.watchList();
        lock.unlock();
        ::poll(watched.data(), watched.size(), static_cast<int>(wait.count()));
        lock.lock();
    }
    impl_->serveSockets();
    impl_->tick();
}

Player Server::installFixture(const std::string& fixture, const std::string& account, int profession) {
    Player player;
    edit([&](World& world) { player = server::installFixture(world, fixture, account, profession); });
    return player;
}

void Server::edit(const std::function<void(World&)>& change) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->serveSockets();
    try {
        impl_->transact(change);
    } catch (const Refusal& refused) {
        throw std::runtime_error(fmt::format("the change was refused with code {}", static_cast<int>(refused.code)));
    }
}

void Server::disconnect(Channel channel, const std::string& pid) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->serveSockets();
    for (auto& connection : impl_->host.sockets.connections()) {
        if (connection.channel == channel && (pid.empty() || connection.pid == pid)) connection.closing = true;
    }
    impl_->serveSockets();
}

}  // namespace server
