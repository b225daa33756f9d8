#include "server/Server.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <condition_variable>
#include <cstdint>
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
/// A client asks for its chat every five seconds while it runs. One that has asked for nothing for this many ticks
/// and holds no socket has gone, and must log in again when it comes back.
constexpr std::int64_t kTicksToForgetSession = 600;
/// A request that wants a hash runs again once it is worked out; a login needs up to three, one after the other. Should
/// other requests keep changing what it must hash, it is refused after the last round: a hash is never worked out under
/// the lock.
constexpr int kMostRounds = 5;

const std::map<std::string, Group> kGroups{
    {"PubServer", Group::Public}, {"MainServer", Group::Main}, {"ChatServer", Group::Chat}};

Options withClock(Options options) {
    if (!options.clock) options.clock = [] { return std::time(nullptr); };
    return options;
}

/// Whether a POST to `target`, such as "/PubServer/LoginUser", may work out a slow hash.
bool costsHashes(std::string_view target) {
    const auto slash = target.find('/', 1);
    if (!target.starts_with('/') || slash == std::string_view::npos) return false;
    const auto group = kGroups.find(std::string(target.substr(1, slash - 1)));
    return group != kGroups.end() && features().costsHashes(group->second, std::string(target.substr(slash + 1)));
}

Response refusal(Code code) {
    return {.body = compactJson(object({{"ret", static_cast<int>(code)}}))};
}

/// A mutex taken in the order it was asked for. The socket loop asks again as soon as it lets go, and a plain mutex
/// would let it go on ahead of the requests that wait, for as long as there are frames to serve.
class TurnLock {
public:
    void lock() {
        std::unique_lock guard(mutex_);
        const auto turn = next_++;
        turnCame_.wait(guard, [&] { return serving_ == turn; });
    }
    void unlock() {
        {
            const std::scoped_lock guard(mutex_);
            ++serving_;
        }
        turnCame_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable turnCame_;
    std::uint64_t next_ = 0;
    std::uint64_t serving_ = 0;
};

/// What to say when reading the tables met a value of a type that it cannot read. Some columns hold both numbers and
/// names on purpose, so the cells that stand out are where to look, not necessarily at fault.
std::string mistypedTables(const Tables& tables, const Json::LogicError& mistyped) {
    const auto odd = tables.oddCells();
    return fmt::format("a table holds a value that the server cannot read ({}); {}", mistyped.what(),
                       odd.empty() ? "look for a cell unlike the rest of its column"
                                   : fmt::format("cells unlike the rest of their column: {}", fmt::join(odd, "; ")));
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
        // At the start rather than at the first request that needs them.
        World::checkAllowances(host.tables);
        try {
            transact([](World& world) { populate(world); });
        } catch (const Json::LogicError& mistyped) {
            throw std::runtime_error(mistypedTables(host.tables, mistyped));
        }
        http_.emplace(
            host.options, [this](const Request& request) { return serve(request); }, costsHashes);
    }

    void transact(const std::function<void(World&)>& change) {
        World world(host);
        change(world);
        world.commit();
    }

    void serveSockets() {
        host.sockets.exchange(host.options.clock());
        for (const auto& [connection, frame] : host.sockets.takeFrames()) {
            // An earlier frame may have shown the peer to be hostile, or displaced it.
            if (!connection->closing) receive(*connection, frame);
        }
        for (const auto& closed : host.sockets.reap()) {
            unprompted("a disconnection", [&](World& world) {
                if (auto* role = world.roleOfPid(closed.second)) features().onDisconnect(*role, closed.first);
            });
        }
    }

    void tick() {
        if (const auto now = host.options.clock(); std::exchange(lastTick_, now) != now) {
            ++host.ticks;
            forgetGoneSessions();
            unprompted("a tick", [](World& world) { features().onTick(world); });
        }
    }

    TurnLock mutex;
    Host host;

private:
    Response serve(const Request& request) {
        const auto group = kGroups.find(request.group);
        const auto* handler = group == kGroups.end() ? nullptr : features().findAction(group->second, request.action);
        if (!handler) return {.status = kNotFound};
        if (!request.message) return refusal(Code::BadRequest);

        Passwords passwords(host.options.cheapHashing, Passwords::Work::Later, host.options.beforeHashing);
        TakenAttempts taken;
        for (int round = 1;; ++round) {
            {
                const std::scoped_lock lock(mutex);
                // A hello sent before this request must count before it, or a push the request causes would be lost.
                serveSockets();
                try {
                    return {.body = compactJson(answer(request, *handler, group->second, passwords, taken))};
                } catch (const HashNeeded&) {
                    // Undone; it runs again once the hashes are there, if it has rounds left. The client shows the
                    // refusal and may send it again.
                    if (round == kMostRounds) return refusal(Code::TooFast);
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
                       Passwords& passwords, TakenAttempts& taken) {
        World world(host, &passwords, &taken);
        const auto pid = accountOfCredential(host.database, request.pid);
        AccountCall call{world, host.tables, pid, *request.message};
        call.credential = request.pid;
        call.address = request.address;
        handler(call);
        const auto* played = group != Group::Public && host.sessions.contains(pid) ? world.roleOfPid(pid) : nullptr;
        world.commit();
        if (const auto session = host.sessions.find(pid); session != host.sessions.end())
            session->second.seen = host.ticks;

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

    /// So that what goes to every player costs no more with every account that has played since the start.
    void forgetGoneSessions() {
        std::erase_if(host.sessions, [&](const auto& entry) {
            const auto& [pid, session] = entry;
            return host.ticks - session.seen >= kTicksToForgetSession && !host.sockets.find(Channel::Main, pid) &&
                   !host.sockets.find(Channel::Duel, pid);
        });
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
    // Frames that the last pass left are served at once.
    if (wait.count() > 0 && !impl_->host.sockets.hasFramesWaiting()) {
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
    } catch (const Json::LogicError& mistyped) {
        // Such as a fixture installed at the start.
        throw std::runtime_error(mistypedTables(impl_->host.tables, mistyped));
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
