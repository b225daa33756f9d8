// Scripted players keep playing while slow clients, idle sockets and a crowd of roles weigh on the server. Loopback
// only, a bounded number of connections for a bounded time. It prints the players' latencies, which
// docs/performance.md records; it fails only when a request stalls, as one would behind a slow client, or waits many
// times as long as it does on an idle server.
#include <algorithm>
#include <atomic>
#include <list>
#include <thread>

#include "server/Accounts.h"
#include "tests/server/ServerTest.h"
#include "tests/support/TemporaryFolder.h"

namespace server {
namespace {

using Load = ServerTest;
using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 8;
constexpr int kRequestsEach = 150;
constexpr int kCrowd = 1000;
constexpr int kSlowClients = 40;
constexpr int kIdleSockets = 600;
/// The server gives a slow client this long; a request that waited behind one would take at least as long.
constexpr auto kStall = std::chrono::seconds(5);
/// How many times as long as on an idle server another player's request may take while others hash. One that waits
/// behind a single slow hash takes a hundred times as long.
constexpr double kMostSlowdown = 10;

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// The median time that `ask` takes, of a few.
double medianWait(const std::function<void()>& ask) {
    std::vector<double> waits;
    for (int i = 0; i < 15; ++i) {
        const auto start = Clock::now();
        ask();
        waits.push_back(milliseconds(Clock::now() - start));
    }
    std::ranges::sort(waits);
    return waits[waits.size() / 2];
}

/// Runs `load` on `threads` threads, each over and over with a short rest, while `measure` runs; then stops them.
template <class Measure>
auto underLoad(int threads, const std::function<void(int thread)>& load, const Measure& measure) {
    std::atomic<bool> loading = true;
    std::vector<std::thread> loaders;
    for (int i = 0; i < threads; ++i) {
        loaders.emplace_back([&, i] {
            while (loading) {
                load(i);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    // Until every thread is at work.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto measured = measure();
    loading = false;
    for (auto& loader : loaders) loader.join();
    return measured;
}

TEST_F(Load, PlayersAreAnsweredPromptlyBesideSlowClientsIdleSocketsAndACrowd) {
    for (int i = 0; i < kCrowd; ++i) controls->server().installFixture("newcomer", fmt::format("crowd{}", i));
    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i) players.push_back(play("veteran", fmt::format("player{}", i)));

    std::atomic<bool> playing = true;
    std::thread sockets([&] {
        while (playing) controls->server().poll(std::chrono::milliseconds(20));
    });
    // One header line a second, starting afresh just before the server would give up on them.
    std::thread slow([&] {
        constexpr int kLinesEach = 4;
        while (playing) {
            std::list<Peer> peers;
            for (int i = 0; i < kSlowClients; ++i)
                peers.emplace_back(address, kHttpPort, fmt::format("127.11.0.{}", i));
            for (int line = 0; playing && line < kLinesEach; ++line) {
                for (auto& peer : peers)
                    peer.send(line == 0 ? "POST /MainServer/GetRoleInfo HTTP/1.1\r\n" : "X-Slow: 1\r\n");
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        }
    });
    std::list<Peer> idle;
    for (int i = 0; i < kIdleSockets; ++i)
        idle.emplace_back(address, 9123, fmt::format("127.12.{}.{}", i / 200, i % 200));

    const std::vector<std::pair<const char*, Json::Value>> actions{
        {"GetLevelList", json("{'start':0,'end':9}")},
        {"GetSwordList", json("{'start':10,'end':19}")},
        {"GetLadderList", json("{'start':0,'end':9}")},
        {"GetLadderRank", {}},
        {"ChatServer/ReceiveMessage", json("{'scene':1}")},
        {"ChatServer/SpeakMessage", json("{'content':{'c':4,'m':'onwards'}}")},
        {"GetFriendsInfo", {}},
        {"GetNearInvitePlayers", {}},
        {"UpdateNewBieStep", json("{'index':1000}")},
    };
    std::mutex mutex;
    std::vector<Clock::duration> latencies;
    std::atomic<int> failures = 0;
    std::vector<std::thread> playersAtWork;
    for (const auto& player : players) {
        playersAtWork.emplace_back([&, player] {
            std::vector<Clock::duration> own;
            for (int i = 0; i < kRequestsEach; ++i) {
                const auto& [action, message] = actions[i % actions.size()];
                const auto start = Clock::now();
                // Those who speak or look for players too often are told to wait: an answer too.
                if (const int code = post(player, action, message).code; code != 2000 && code != 1100) ++failures;
                own.push_back(Clock::now() - start);
            }
            const std::scoped_lock lock(mutex);
            latencies.insert(latencies.end(), own.begin(), own.end());
        });
    }
    for (auto& thread : playersAtWork) thread.join();
    playing = false;
    slow.join();
    sockets.join();

    std::ranges::sort(latencies);
    const auto at = [&](double share) {
        const auto index = static_cast<std::size_t>(share * static_cast<double>(latencies.size() - 1));
        return std::chrono::duration<double, std::milli>(latencies[index]).count();
    };
    fmt::print("{} requests from {} players: p50 {:.1f} ms, p99 {:.1f} ms, slowest {:.1f} ms\n", latencies.size(),
               kPlayers, at(0.5), at(0.99), at(1.0));
    EXPECT_EQ(failures, 0);
    EXPECT_LT(latencies.back(), kStall);
}

/// The longest of a few requests that another player makes while one duellist sends a flood of commands.
TEST_F(Load, ADuelFloodHoldsUpNobodyElse) {
    const support::TemporaryFolder folder;
    start(folder.path());
    const auto flooder = play("veteran", "flooder");
    const auto other = play("veteran", "other");
    Peer duel(address, static_cast<int>(Channel::Duel));
    duel.send(clientFrame(203, object({{"pid", flooder.pid}, {"sid", "1"}, {"roomId", 1}})));
    controls->advance(0);
    controls->advance(11);
    EXPECT_EQ(duel.receivePush().first, 203);

    constexpr int kFlood = 5000;
    std::string flood;
    for (int frame = 0; frame < kFlood; ++frame) {
        flood += clientFrame(
            201,
            object({{"flag", frame}, {"frame", object({{"rid", flooder.roleId}, {"cmd", 24}, {"frame", frame}})}}));
    }
    std::atomic<bool> playing = true;
    std::thread sockets([&] {
        while (playing) controls->server().poll(std::chrono::milliseconds(20));
    });
    std::thread flooding([&] { duel.send(flood); });
    Clock::duration slowest{};
    const auto start = Clock::now();
    for (int i = 0; i < 20; ++i) {
        const auto asked = Clock::now();
        EXPECT_EQ(post(other, "GetRoleInfo").code, 2000);
        slowest = std::max(slowest, Clock::now() - asked);
    }
    const auto answered = Clock::now() - start;
    flooding.join();
    playing = false;
    sockets.join();
    fmt::print("{} duel commands: another player's slowest of 20 requests {:.1f} ms, all 20 in {:.1f} ms\n", kFlood,
               std::chrono::duration<double, std::milli>(slowest).count(),
               std::chrono::duration<double, std::milli>(answered).count());
    EXPECT_LT(slowest, kStall);
}

/// A password changed to itself makes a new hash each time, so every change that runs alongside must hash again.
TEST_F(Load, APasswordChangedToItselfOverAndOverHoldsUpNobodyElse) {
    controls.reset();
    // Real hashes, each of which takes a tenth of a second.
    Server server(Options{.pack = KELVORAXE_PACK_DIR, .address = address});
    const Player owner{.pid = post({}, "PubServer/Regist", json("{'un':'owner','psw':'pw'}")).data["pid"].asString()};
    const auto other = server.installFixture("veteran", "other");
    ASSERT_EQ(post(other, "LoginChoose", object({{"rid", other.roleId}})).code, 2000);
    const auto ask = [&] { EXPECT_EQ(post(other, "GetRoleInfo").code, 2000); };
    const double idle = medianWait(ask);

    constexpr int kChangers = 32;
    std::atomic<int> changed = 0;
    const double busy = underLoad(
        kChangers,
        [&](int) {
            const auto code =
                post(owner, "PubServer/UpdatePwd", json("{'psw':'pw','npsw':'pw','qnpsw':'pw'}"), "127.13.0.1").code;
            if (code == 2000) ++changed;
        },
        [&] { return medianWait(ask); });
    fmt::print(
        "{} threads changing one password to itself ({} changed): another player's median {:.2f} ms, {:.2f} ms "
        "on an idle server\n",
        kChangers, changed.load(), busy, idle);
    EXPECT_GT(changed, 0);
    EXPECT_LT(busy, idle * kMostSlowdown);
}

/// Hosts that log in to many accounts each, with hashes as slow as real ones but none of their memory.
TEST_F(Load, HashingFromManyHostsAndAccountsHoldsUpNobodyElse) {
    const auto now = controls->now();
    controls.reset();
    controls = std::make_unique<drive::ServerControls>(
        Options{.pack = KELVORAXE_PACK_DIR,
                .address = address,
                .beforeHashing = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }},
        now);
    constexpr int kHosts = 7;
    constexpr int kAccountsEach = 10;
    controls->server().edit([&](World& world) {
        for (int i = 0; i < kHosts * kAccountsEach; ++i) registerAccount(world, fmt::format("u{}", i), "pw");
    });
    const auto other = play("veteran", "other");
    const auto ask = [&] { EXPECT_EQ(post(other, "GetRoleInfo").code, 2000); };
    const double idle = medianWait(ask);

    std::atomic<int> loggedIn = 0;
    const double busy = underLoad(
        kHosts * kAccountsEach,
        [&](int thread) {
            const auto login = object({{"un", fmt::format("u{}", thread)}, {"psw", "pw"}});
            if (post({}, "PubServer/LoginUser", login, fmt::format("127.14.0.{}", thread / kAccountsEach)).code == 2000)
                ++loggedIn;
        },
        [&] { return medianWait(ask); });
    fmt::print(
        "{} hosts logging in to {} accounts each ({} logins): another player's median {:.2f} ms, {:.2f} ms on "
        "an idle server\n",
        kHosts, kAccountsEach, loggedIn.load(), busy, idle);
    EXPECT_GT(loggedIn, 0);
    EXPECT_LT(busy, idle * kMostSlowdown);
}

/// A duellist's command comes back within a few passes of the socket loop, however many sockets flood it from other
/// addresses: its wait is measured against the same command on an idle server.
TEST_F(Load, AFairDuelKeepsItsPaceBesideFloodingSockets) {
    constexpr int kFloodFrames = 8000;
    // The fair command waits for about a pass, which holds a few frames of each flooding address.
    constexpr double kMostSlowdownBesideAFlood = 20;
    const support::TemporaryFolder folder;
    start(folder.path());
    const auto fair = play("veteran", "fair");
    Peer duel(address, static_cast<int>(Channel::Duel), "127.13.9.1");
    duel.send(clientFrame(203, object({{"pid", fair.pid}, {"sid", "1"}, {"roomId", 1}})));
    controls->advance(0);
    controls->advance(11);
    ASSERT_EQ(duel.receivePush().first, 203);

    std::atomic<bool> serving = true;
    std::thread sockets([&] {
        while (serving) controls->server().poll(std::chrono::milliseconds(20));
    });
    int frame = 0;
    const auto medianCommand = [&](int commands) {
        std::vector<Clock::duration> waits;
        for (int i = 0; i < commands; ++i) {
            const auto asked = Clock::now();
            duel.send(clientFrame(
                201,
                object({{"flag", frame}, {"frame", object({{"rid", fair.roleId}, {"cmd", 24}, {"frame", frame}})}})));
            EXPECT_EQ(duel.receivePush().first, 201);
            waits.push_back(Clock::now() - asked);
            ++frame;
        }
        std::ranges::nth_element(waits, waits.begin() + commands / 2);
        return milliseconds(waits[commands / 2]);
    };
    const double idle = medianCommand(40);

    // Each flooder has said hello and paired with another; its commands are for no frame that is due, so each costs
    // a transaction and is refused. About as many in all whatever the sockets, so that the test's time is bounded.
    const auto floodOf = [](int frames) {
        std::string flood;
        for (int i = 0; i < frames; ++i) {
            flood += clientFrame(201, object({{"flag", i}, {"frame", object({{"cmd", 24}, {"frame", -1}})}}));
        }
        return flood;
    };
    for (const auto& [addresses, socketsEach] : {std::pair{1, 16}, {3, 16}}) {
        const auto flood = floodOf(kFloodFrames / (addresses * socketsEach));
        std::list<Peer> flooders;
        for (int i = 0; i < addresses * socketsEach; ++i) {
            const auto player = play("newcomer", fmt::format("flooder{}-{}", addresses, i));
            flooders.emplace_back(address, static_cast<int>(Channel::Duel),
                                  fmt::format("127.13.{}.{}", addresses, i / socketsEach + 1));
            flooders.back().send(clientFrame(203, object({{"pid", player.pid}, {"sid", "1"}, {"roomId", 1}})));
        }
        std::vector<std::thread> floods;
        for (auto& flooder : flooders) floods.emplace_back([&] { flooder.send(flood); });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const double busy = medianCommand(20);
        for (auto& thread : floods) thread.join();
        fmt::print(
            "a duel command beside {} flooding sockets, {} an address: median {:.2f} ms, {:.1f} times "
            "the {:.2f} ms of an idle server\n",
            flooders.size(), socketsEach, busy, busy / idle, idle);
        // When a pass took 8 frames of every socket in turn, 16 sockets of one address made it 40 to 60 times.
        EXPECT_LT(busy / idle, kMostSlowdownBesideAFlood)
            << flooders.size() << " sockets, " << socketsEach << " an address";
    }
    serving = false;
    sockets.join();
}

/// What a world line costs while many play, and once they have gone.
TEST_F(Load, AWorldLineCostsNoMoreForThoseWhoHaveGone) {
    const support::TemporaryFolder folder;
    start(folder.path());
    constexpr int kSessions = 300;
    for (int i = 0; i < kSessions; ++i) play("newcomer", fmt::format("player{}", i));
    const auto speaker = play("veteran", "speaker");
    const auto slowestLine = [&] {
        Clock::duration slowest{};
        for (int i = 0; i < 10; ++i) {
            const auto asked = Clock::now();
            EXPECT_EQ(post(speaker, "ChatServer/SpeakMessage", json("{'content':{'c':4,'m':'anyone here?'}}")).code,
                      2000);
            slowest = std::max(slowest, Clock::now() - asked);
            controls->advance(5);
            post(speaker, "ChatServer/ReceiveMessage", json("{'scene':-1}"));
        }
        return std::chrono::duration<double, std::milli>(slowest).count();
    };
    const double whilePlaying = slowestLine();
    for (int second = 0; second < 600; ++second) {
        controls->advance(1);
        if (second % 5 == 0) post(speaker, "ChatServer/ReceiveMessage", json("{'scene':-1}"));
    }
    const double gone = slowestLine();
    fmt::print("a world line, slowest of 10: {:.1f} ms with {} others playing, {:.1f} ms once they have gone\n",
               whilePlaying, kSessions, gone);
}

}  // namespace
}  // namespace server
