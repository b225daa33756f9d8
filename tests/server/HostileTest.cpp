// A player who reads what the server shows of others and tries to act as them.
#include <atomic>
#include <fstream>
#include <future>
#include <list>
#include <thread>

#include "server/Accounts.h"
#include "server/Database.h"
#include "server/HttpMessage.h"
#include "server/Wire.h"
#include "server/features/News.h"
#include "tests/server/ServerTest.h"
#include "tests/support/TemporaryFolder.h"

namespace server {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kDungeon = 130101;

// The message body of a chat line on channel 4. The whisper sent further down uses channel 1 and
// names its target in "pt".
Json::Value worldLine(const std::string& text) {
    return object({{"content", object({{"c", 4}, {"m", text}})}});
}

// 24 MiB, or 25,165,824 bytes: more than the connection's buffers take in, so a client that stops
// reading leaves the server with an unfinished answer.
constexpr std::int64_t kFileBytes = 24 << 20;
constexpr auto kGetBigFile = "GET /update/Resources/big.bin HTTP/1.1\r\n\r\n";
// One piece each 20 ms is about 3.2 MB a second, so the 384 pieces of the big file take over seven
// seconds.
constexpr std::size_t kSlowPiece = 64 * 1024;
/// Longer than the server waits for more of a request before it may close it for a neighbour.
constexpr auto kStalled = std::chrono::milliseconds(1200);

// Adds restarts with other options to the common fixture, a big update file, and a way to collect
// what one player can see of another.
class Hostile : public ServerTest {
protected:
    /// Starts the server afresh, at the same time, with `beforeHashing` called before each request's hashes.
    void startWithHashing(std::function<void()> beforeHashing) {
        // Read before the reset below, which destroys the controls that know the time.
        const auto now = controls->now();
        // The old server has to be gone before the new one starts at the same address.
        controls.reset();
        controls = std::make_unique<drive::ServerControls>(
            Options{.pack = KELVORAXE_PACK_DIR, .address = address, .beforeHashing = std::move(beforeHashing)}, now);
    }

    /// Restarts the server with a hot update that holds one big file.
    void serveBigFile() {
        const auto file = std::filesystem::path(updates_.path()) / "big.bin";
        // The temporary stream closes at the end of this statement, so the byte is in the file
        // before it is resized. Growing the file fills the rest with zeros, which leaves the 'k'
        // as a mark for the first byte of the body.
        std::ofstream(file).put('k');
        std::filesystem::resize_file(file, kFileBytes);
        controls.reset();
        controls = std::make_unique<drive::ServerControls>(
            Options{.pack = KELVORAXE_PACK_DIR, .updates = updates_.path(), .address = address}, 0);
    }

    // Takes a whole answer, head included, and checks the announced length, the received length
    // and the first byte.
    static void expectBigFile(const std::string& answer) {
        const auto body = answer.find("\r\n\r\n") + 4;
        EXPECT_THAT(answer, testing::HasSubstr(fmt::format("Content-Length: {}\r\n", kFileBytes)));
        // An assertion, so that the byte below is not read from an answer that has no body.
        ASSERT_EQ(std::ssize(answer) - std::ssize(std::string_view(answer).substr(0, body)), kFileBytes);
        EXPECT_EQ(answer[body], 'k');
    }

    /// Every id that the server shows one player of another: in chat and in the friend list.
    std::vector<std::string> publicIdsOf(const Player& reader, const Player& shown) {
        // The chat id is added first and the friend list's id second, and callers rely on that
        // order when they take the first one. The two players are friends afterwards, and a line
        // has been spoken in the world channel.
        std::vector<std::string> ids;
        post(shown, "ChatServer/SpeakMessage", worldLine("hello"));
        const auto lines = post(reader, "ChatServer/ReceiveMessage", json("{'scene':-1}")).sync["ay"];
        for (const auto& line : lines) {
            if (line["rd"] == shown.roleId) ids.push_back(line["sf"].asString());
        }
        // An acceptance without a request is refused, so the reader has to ask before the shown
        // player accepts.
        post(reader, "FriendAdd", object({{"rid", shown.roleId}}));
        post(shown, "FriendAccept", object({{"rid", reader.roleId}}));
        const auto friends = post(reader, "GetFriendsInfo").data["friendArray"];
        for (const auto& entry : friends) {
            if (entry["r"] == shown.roleId) ids.push_back(entry["pid"].asString());
        }
        return ids;
    }

private:
    support::TemporaryFolder updates_;
};

TEST_F(Hostile, NothingShownOfAPlayerActsAsThem) {
    const auto thief = play("veteran", "thief");
    const auto owner = play("veteran", "owner");
    // Connected before any of the ids is tried, so that the push further down can show that this
    // connection outlived the attempts.
    Peer ownerSocket = connect(owner);
    const auto ids = publicIdsOf(thief, owner);
    // One id from chat and one from the friend list. With fewer, the loop below would pass without
    // having tried both.
    ASSERT_EQ(ids.size(), 2U);
    const auto before = record(owner);

    for (const auto& id : ids) {
        EXPECT_NE(id, owner.pid);
        EXPECT_EQ(post({.pid = id}, "ShopBuy", json("{'id':1}")).code, 1089);
        EXPECT_EQ(post({.pid = id}, "PubServer/UpdatePwd", json("{'psw':'','npsw':'x','qnpsw':'x'}")).code, 1089);
        // The same id is also tried as the greeting of a socket, which is a separate way in from
        // the posts above.
        Peer intruder(address, static_cast<int>(Channel::Main));
        intruder.send(clientFrame(0x4B454C56, object({{"pid", id}})));
        controls->advance(0);
        // Nothing is received, where a greeting with a valid credential would have led to a
        // working connection.
        EXPECT_EQ(intruder.receive(1), "");
    }
    controls->push(owner.roleId, 2004, 1);
    EXPECT_EQ(ownerSocket.receivePush().first, 2004) << "the owner was not logged out";
    EXPECT_EQ(record(owner)[key::kDiamonds], before[key::kDiamonds]);

    // The public id still leads a whisper to its player.
    post(thief, "ChatServer/SpeakMessage", object({{"content", object({{"c", 1}, {"m", "psst"}, {"pt", ids[0]}})}}));
    std::vector<std::string> heard;
    const auto lines = post(owner, "ChatServer/ReceiveMessage", json("{'scene':-1}")).sync["ay"];
    for (const auto& line : lines) {
        heard.push_back(line["m"].asString());
    }
    // The thief knows the owner only by the public id, so the whisper's arrival shows that the id
    // is still good for addressing.
    EXPECT_THAT(heard, Contains("psst"));
}

TEST_F(Hostile, ACredentialChangesAtEachLoginAndAPasswordCannotBeAddedToAnSdkAccount) {
    // Logs in with the same account and token each time, so a difference between the credentials
    // comes from the login alone.
    const auto logIn = [&] {
        return Player{.pid = logInWithSdk("sam", "sam's very own token").data["pid"].asString()};
    };
    const auto first = logIn();
    const auto second = logIn();
    EXPECT_NE(first.pid, second.pid);
    // The second login has retired the first credential, although it was the same person who
    // logged in.
    EXPECT_EQ(post(first, "GetRoleInfo").code, 1089);
    EXPECT_EQ(post(second, "GetRoleInfo").code, 2000);
    EXPECT_EQ(post(second, "PubServer/UpdatePwd", json("{'psw':'','npsw':'x','qnpsw':'x'}")).code, 1097);
    // The account exists, but it has no password to log in with, so this gets the code of a wrong
    // password.
    EXPECT_EQ(post({}, "PubServer/LoginUser", json("{'un':'sam','psw':'x'}")).code, 1005);

    // A new password logs out every other device.
    post({}, "PubServer/Regist", json("{'un':'bob','psw':'old'}"));
    // Logged in while the old password still held, so it has the credential that the change must
    // retire.
    const Player thiefDevice{
        .pid = post({}, "PubServer/LoginUser", json("{'un':'bob','psw':'old'}")).data["pid"].asString()};
    // A second device: a fixture hands out a credential and retires none.
    const auto ownerDevice = controls->server().installFixture("newcomer", "bob");
    EXPECT_EQ(post(ownerDevice, "PubServer/UpdatePwd", json("{'psw':'old','npsw':'new','qnpsw':'new'}")).code, 2000);
    EXPECT_EQ(post(thiefDevice, "GetRoleInfo").code, 1089);
    EXPECT_EQ(post(ownerDevice, "GetRoleInfo").code, 2000);
}

TEST_F(Hostile, AnSdkAccountIsTheirsWhoFirstBringsAToken) {
    const auto owner = controls->server().installFixture("veteran", "player");
    // As an older server kept the accounts that logged in with no token.
    controls->server().edit([](World& world) {
        world.database().run("INSERT INTO accounts VALUES ('old-pid', 'old', '', ?, '')",
                             {world.passwords().hashOf("")});
    });
    // Three starting points lead to the same rule: an account made by a fixture, one stored with
    // no token, and one that does not exist yet.
    for (const auto* account : {"player", "old", "new"}) {
        // Refused tokens must not claim the account, or the proper claim that follows would fail.
        for (const auto* token : {"", "short"}) EXPECT_EQ(logInWithSdk(account, token).code, 1005) << account;
        const auto claim = logInWithSdk(account, std::string(account) + "'s own secret");
        ASSERT_EQ(claim.code, 2000) << account;
        EXPECT_EQ(logInWithSdk(account, "somebody else's secret").code, 1005) << account;
        EXPECT_EQ(logInWithSdk(account, "").code, 1005) << account;
        // Logs in once more after the refusals, which shows that they did not disturb the claim.
        const Player again{.pid = logInWithSdk(account, std::string(account) + "'s own secret").data["pid"].asString()};
        EXPECT_EQ(post(again, "GetRoleInfo").code, 2000) << account;
    }
    const Player claimed{.pid = logInWithSdk("player", "player's own secret").data["pid"].asString()};
    // Claiming keeps what the account already had: its first role is still the one that the
    // fixture installed.
    EXPECT_EQ(post(claimed, "GetRoleInfo").data["players"][0]["r"], owner.roleId);
}

TEST_F(Hostile, PasswordsAreHashedWithNoLockHeld) {
    // The login's hash waits until the change has been made; the deadlines only keep a fault from hanging the test.
    constexpr auto kDeadlock = std::chrono::seconds(10);
    // Off during the registration, which hashes as well, so that only the login is held in the
    // hook.
    std::atomic<bool> armed = false;
    std::promise<void> hashing;
    std::promise<void> go;
    const auto goSaid = go.get_future().share();
    // This test runs a server of its own at the same address, so the one behind the controls has
    // to stop first.
    controls.reset();
    const auto holdTheHash = [&] {
        // Disarms in the same step as it checks, so a further hash passes straight through. A
        // second set_value on the promise would throw.
        if (!armed.exchange(false)) return;
        hashing.set_value();
        goSaid.wait();
    };
    Server server(
        Options{.pack = KELVORAXE_PACK_DIR, .address = address, .cheapHashing = true, .beforeHashing = holdTheHash});
    ASSERT_EQ(post({}, "PubServer/Regist", json("{'un':'bob','psw':'pw'}")).code, 2000);

    armed = true;
    // Runs on its own thread, because the post does not return while its hash is held.
    auto login = std::async(std::launch::async,
                            [&] { return post({}, "PubServer/LoginUser", json("{'un':'bob','psw':'pw'}")).code; });
    const bool hashed = hashing.get_future().wait_for(kDeadlock) == std::future_status::ready;
    auto change = std::async(std::launch::async, [&] { server.edit([](World&) {}); });
    // Asked only if the login has reached its hash. Otherwise the change would prove nothing about
    // a lock held during hashing.
    const bool changed = hashed && change.wait_for(kDeadlock) == std::future_status::ready;
    // Said whatever the outcome. Without it the login would stay in the hook, and the future of
    // std::async would block in its destructor.
    go.set_value();
    EXPECT_TRUE(hashed) << "the login worked out no hash";
    EXPECT_TRUE(changed) << "a change waited for a login's hash";
    EXPECT_EQ(login.get(), 2000);
}

TEST_F(Hostile, ARequestWhoseHashesOthersKeepChangingIsRefusedAndNeverHashedUnderTheLock) {
    // Each time the change has worked out its check, another device has changed the password again.
    std::atomic<bool> armed = false;
    // The hook makes an edit of its own. If the request held the world's lock while hashing, this
    // edit could not go ahead and the test would hang.
    startWithHashing([&] {
        if (!armed) return;
        controls->server().edit([](World& world) {
            world.database().run("UPDATE accounts SET password_hash = ? WHERE name = 'bob'",
                                 {world.passwords().hashOf("pw")});
        });
    });
    const Player bob{.pid = post({}, "PubServer/Regist", json("{'un':'bob','psw':'pw'}")).data["pid"].asString()};
    // Armed after the registration, which has to go through undisturbed.
    armed = true;
    // The request does not try for ever: it gives up with TooFast when the stored hash keeps
    // changing under it.
    EXPECT_EQ(post(bob, "PubServer/UpdatePwd", json("{'psw':'pw','npsw':'new','qnpsw':'new'}")).code,
              int(Code::TooFast));
    armed = false;
    // The old password still works, so the refused request has not stored the new one.
    EXPECT_EQ(post({}, "PubServer/LoginUser", json("{'un':'bob','psw':'pw'}")).code, 2000);
}

TEST_F(Hostile, EveryRequestThatHashesCountsWhenItIsChecked) {
    // Requests sent together: each hash takes long enough for all of them to have been checked.
    std::atomic<int> hashed = 0;
    startWithHashing([&] {
        ++hashed;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    ASSERT_EQ(post({}, "PubServer/Regist", json("{'un':'bob','psw':'pw'}")).code, 2000);
    // The registration has hashed too, so the count starts again for the logins.
    hashed = 0;
    const int most = tables.rule("loginsAtOnce");
    std::vector<std::future<int>> logins;
    // Three times the allowance, sent from separate threads. If requests were counted only after
    // hashing, more than the allowance would slip through while the first hashes were still
    // running.
    for (int i = 0; i < 3 * most; ++i) {
        logins.push_back(std::async(
            std::launch::async, [&] { return post({}, "PubServer/LoginUser", json("{'un':'bob','psw':'pw'}")).code; }));
    }
    int allowed = 0;
    for (auto& login : logins) allowed += login.get() == 2000 ? 1 : 0;
    EXPECT_EQ(allowed, most);
    // The refused logins must not have hashed at all, since the work of hashing is what the limit
    // is there to bound.
    EXPECT_LE(hashed, most);

    // A password changed to itself counts as a login does, for it hashes too.
    controls->advance(most * tables.rule("secondsPerLogin"));
    const Player bob{.pid = post({}, "PubServer/LoginUser", json("{'un':'bob','psw':'pw'}")).data["pid"].asString()};
    const auto change = [&] {
        return post(bob, "PubServer/UpdatePwd", json("{'psw':'pw','npsw':'pw','qnpsw':'pw'}")).code;
    };
    // All of these go through although a login has just been made, and the next one is refused.
    for (int i = 0; i < most; ++i) EXPECT_EQ(change(), 2000) << i;
    EXPECT_EQ(change(), 1099);
}

TEST_F(Hostile, HashingFromOneAddressIsBoundedAcrossAccounts) {
    const int most = tables.rule("hashesAtOnce");
    controls->server().edit([&](World& world) {
        // Makes one account more than the allowance. They are registered directly in the world, so
        // the address has its full allowance left for the logins.
        for (int i = 0; i <= most; ++i) registerAccount(world, fmt::format("u{}", i), "pw");
    });
    const auto logIn = [&](int account) {
        return post({}, "PubServer/LoginUser", object({{"un", fmt::format("u{}", account)}, {"psw", "pw"}})).code;
    };
    for (int i = 0; i < most; ++i) EXPECT_EQ(logIn(i), 2000) << i;
    // This account has not logged in before, so the refusal comes from the address and not from
    // the account.
    EXPECT_EQ(logIn(most), 1099);
    EXPECT_EQ(post({}, "PubServer/Regist", json("{'un':'newcomer','psw':'pw'}")).code, 1099);
    // One hash is earned back after this time, which is enough for the login that was refused.
    controls->advance(tables.rule("secondsPerHash"));
    EXPECT_EQ(logIn(most), 2000);
}

TEST_F(Hostile, ACityPacketSpeaksForItsSender) {
    const auto walker = play("newcomer", "walker");
    const auto watcher = play("veteran", "watcher");
    const int city = record(walker)[key::kCity].asInt();
    post(watcher, "ChatServer/ReceiveMessage", object({{"scene", city}}));
    // The walker's own role id, but with the watcher's credential, another name and a position.
    const auto forged = encodeCityPacket(
        {.roleId = walker.roleId, .pid = watcher.pid, .name = "Veteran", .level = 1, .x = 400, .y = 300});
    ASSERT_EQ(post(walker, "ChatServer/UpdateMessage", object({{"scene", city}, {"info", forged}})).code, 2000);

    const auto seen = post(watcher, "ChatServer/ReceiveMessage", object({{"scene", city}})).sync["py"];
    const auto walkerIds = publicIdsOf(watcher, walker);
    std::vector<std::string> relayed;
    for (const auto& packet : seen) relayed.push_back(packet["m"].asString());
    // The server keeps the position and puts in the sender's public id and stored name, so the
    // watcher sees "Novice" and not "Veteran".
    const auto expected = encodeCityPacket(
        {.roleId = walker.roleId, .pid = walkerIds.at(0), .name = "Novice", .level = 1, .x = 400, .y = 300});
    EXPECT_THAT(relayed, Contains(expected));
    EXPECT_THAT(relayed, Not(Contains(forged)));
    // A packet cut off after eight bytes and a text that is no packet at all are both refused as
    // bad requests.
    for (const auto& broken : {forged.substr(0, 8), std::string("not a packet")}) {
        EXPECT_EQ(post(walker, "ChatServer/UpdateMessage", object({{"scene", city}, {"info", broken}})).code, 1001);
    }
}

TEST_F(Hostile, TextThatIsNotUtf8IsRefused) {
    const auto player = play("veteran");
    // A new account without a role, so that RegistPlayer comes as far as checking the name.
    const Player account{.pid = logInWithSdk("new", "the newcomer's token").data["pid"].asString()};
    // The names end in or consist of a stray byte, an overlong form, a surrogate and a sequence
    // that is cut short.
    for (const std::string name : {"Bad\xFF", "\xC0\xAF", "\xED\xA0\x80", "Cut\xE2\x82"}) {
        EXPECT_EQ(post(account, "RegistPlayer", object({{"name", name}, {"rtp", 1}})).code, 1029);
        EXPECT_EQ(post(player, "ChatServer/SpeakMessage", worldLine(name)).code, 1001);
    }
    // Letters outside ASCII and a four-byte character are welcome. This also shows that the
    // refusals above have not used up the account's chance to register.
    EXPECT_EQ(post(account, "RegistPlayer", object({{"name", "Zoë 🗡"}, {"rtp", 1}})).code, 2000);
}

TEST(Utf8, WellFormedTextAndNothingElse) {
    // The last of these is U+10FFFF, the highest code point there is. The list below has the
    // sequence that comes right after it.
    for (const std::string good : {"", "plain", "Zoë", "€", "𐍈", "\xF4\x8F\xBF\xBF"}) EXPECT_TRUE(isUtf8(good)) << good;
    // A stray byte, overlong forms, a surrogate, beyond U+10FFFF, a cut sequence.
    for (const std::string bad : {"\x80", "\xC1\xBF", "\xE0\x80\xAF", "\xED\xBF\xBF", "\xF4\x90\x80\x80", "\xE2\x82"}) {
        // Printed with escapes, since the raw bytes would not be readable in a failure message.
        EXPECT_FALSE(isUtf8(bad)) << testing::PrintToString(bad);
    }
}

TEST_F(Hostile, InvitationsNeitherRepeatNorOverflowTheList) {
    const auto host = play("veteran", "host");
    const auto guest = play("veteran", "guest");
    const auto guestId = publicIdsOf(host, guest).at(0);
    // Emptied after the ids were collected, so that only invitations are counted from here on.
    syncAfter(guest, [](Role& role) { role[key::kNews] = array(); });
    const auto hostName = record(host)[key::kName];
    // Creates a room and then looks for it in the list of the dungeon, where the host is the first
    // member. Returns 0 if the room is not found.
    const auto newRoom = [&] {
        post(host, "RoomCreate", object({{"mapId", kDungeon}}));
        const auto rooms = post(host, "GetPveRoomsInfo", object({{"mapId", kDungeon}})).data["array"];
        for (const auto& members : rooms) {
            if (members[0]["n"] == hostName) return members[0]["rd"].asInt();
        }
        return 0;
    };
    // Names the guest twice in one request, so repeats are tested within a request as well as
    // between requests.
    const auto invite = [&](int room) {
        return post(host, "InvitePlayers", object({{"roomId", room}, {"array", array({guestId, guestId})}})).code;
    };
    const int room = newRoom();
    for (int again = 0; again < 3; ++again) EXPECT_EQ(invite(room), 2000);
    // Three requests with two names each make six invitations to the same room, and one entry is
    // kept.
    EXPECT_EQ(record(guest)[key::kNews].size(), 1U);
    // One sender has a few places in the list, and all of them together no more than 50.
    for (int rooms = 0; rooms < 10; ++rooms) invite(newRoom());
    EXPECT_EQ(record(guest)[key::kNews].size(), 5U);
    syncAfter(guest, [](Role& role) {
        // Uses many senders with ten rooms each, so that the limit of the whole list is reached
        // and not only the five places that a single sender has.
        for (auto* sender : role.world().scriptedRoles()) {
            for (int room = 1; room <= 10; ++room) sendNews(role, NewsKind::RoomInvitation, *sender, room);
        }
    });
    EXPECT_EQ(record(guest)[key::kNews].size(), 50U);
}

TEST_F(Hostile, SocketsThatSayNothingOrCrowdInAreTurnedAway) {
    const auto player = play("newcomer");
    // The greeting that ties a socket to a player. Without it the server knows only the address.
    const auto hello = clientFrame(0x4B454C56, object({{"pid", player.pid}}));
    Peer silent(address, 9123);
    Peer greeted = connect(player);
    // Longer than the server waits for a greeting. The greeted socket has been just as quiet
    // since, but stays.
    controls->advance(6);
    EXPECT_EQ(silent.receive(1), "");
    controls->push(player.roleId, 2004, 1);
    EXPECT_EQ(greeted.receivePush().first, 2004);

    // One address has its share; another still comes in.
    std::list<Peer> crowd;
    for (int i = 0; i < 16; ++i) crowd.emplace_back(address, 9125, "127.9.0.1");
    controls->advance(0);
    // The sixteen sockets came in on port 9125 and this one tries 9123, so the share is counted
    // over both ports.
    Peer oneTooMany(address, 9123, "127.9.0.1");
    controls->advance(0);
    EXPECT_EQ(oneTooMany.receive(1), "");
    Peer neighbour(address, 9123, "127.9.0.2");
    neighbour.send(hello);
    controls->advance(0);
    controls->push(player.roleId, 2004, 2);
    EXPECT_EQ(neighbour.receivePush().first, 2004);

    // A full table turns newcomers away, and the server rests while they wait.
    for (int i = 0; std::ssize(crowd) < 512; ++i) crowd.emplace_back(address, 9125, fmt::format("127.9.1.{}", i / 16));
    controls->advance(0);
    Peer late(address, 9123, "127.9.2.1");
    controls->advance(0);
    EXPECT_EQ(late.receive(1), "");
    const auto start = std::chrono::steady_clock::now();
    // With nothing to do, poll should sleep for nearly all of its 300 ms. Returning early would
    // mean that the waiting newcomer keeps waking it.
    controls->server().poll(std::chrono::milliseconds(300));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
}

TEST_F(Hostile, SlowClientsHoldUpNobodyButThemselves) {
    const auto player = play("newcomer");
    std::list<Peer> slow;
    for (int i = 0; i < 40; ++i) {
        // Each client has its own address, so none is turned away for the share of an address.
        slow.emplace_back(address, kHttpPort, fmt::format("127.9.3.{}", i));
        // Leaves out the blank line that ends the head, so the server goes on waiting for more.
        slow.back().send("POST /MainServer/GetRoleInfo HTTP/1.1\r\nContent-Length: 500\r\n");
    }
    // A stall would last until the slow ones are given up, five seconds on.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(post(player, "GetRoleInfo").code, 2000);
    // Two seconds is well above an ordinary reply and well below the five that a stall would take.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    for (auto& peer : slow) EXPECT_EQ(peer.receive(1), "");
}

TEST_F(Hostile, RequestsThatAreTooBigOrMalformedOrCrowdInAreTurnedAway) {
    // The cases are a body over the limit, an encoding that is refused, a length that is no
    // number, two lengths that disagree, and a line that is no request.
    for (const auto& [head, status] :
         {std::pair{"POST /MainServer/GetRoleInfo HTTP/1.1\r\nContent-Length: 70000\r\n\r\n", 413},
          {"POST /MainServer/GetRoleInfo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
          {"POST /MainServer/GetRoleInfo HTTP/1.1\r\nContent-Length: 5x\r\n\r\n", 400},
          {"POST /MainServer/GetRoleInfo HTTP/1.1\r\nContent-Length: 0\r\nContent-Length: 9\r\n\r\nmessage={}", 400},
          {"GARBAGE\r\n\r\n", 400}}) {
        Peer peer(address, kHttpPort);
        peer.send(head);
        EXPECT_THAT(peer.receive(1 << 16), testing::StartsWith(fmt::format("HTTP/1.1 {} ", status))) << head;
    }
    Peer longHead(address, kHttpPort);
    // The head is never ended, so the refusal has to come from its size alone while it is still
    // being received.
    longHead.send("GET /" + std::string(10000, 'a'));
    EXPECT_THAT(longHead.receive(1 << 16), testing::StartsWith("HTTP/1.1 431 "));

    // A client that waits for leave to send its body gets it.
    Peer careful(address, kHttpPort);
    const std::string body = "message={}";
    // Sends the head only. The body follows once the interim answer has arrived, as HTTP's Expect
    // header allows.
    careful.send(fmt::format(
        "POST /PubServer/GetResource HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: {}\r\n\r\n", body.size()));
    EXPECT_EQ(careful.receive(kContinue.size()), kContinue);
    careful.send(body);
    EXPECT_THAT(careful.receive(1 << 16), testing::StartsWith("HTTP/1.1 200 "));

    // An address that holds its share of requests that have stalled, as a crowd behind one router may, has room made
    // for its newcomer by the one that has been stalled for longest.
    std::list<Peer> crowd;
    // 32 connections that send nothing fill the share of this address.
    for (int i = 0; i < 32; ++i) crowd.emplace_back(address, kHttpPort, "127.9.4.1");
    // Lets all of them count as stalled. Before that, a newcomer would be turned away instead.
    std::this_thread::sleep_for(kStalled);
    Peer neighbour(address, kHttpPort, "127.9.4.1");
    neighbour.send("POST /PubServer/GetResource HTTP/1.1\r\nContent-Length: 10\r\n\r\nmessage={}");
    EXPECT_THAT(neighbour.receive(1 << 16), testing::StartsWith("HTTP/1.1 200 "));
    // The first of the crowd has waited longest, so it is the one that was closed.
    EXPECT_EQ(crowd.front().receive(1), "");
}

/// Only a request that has stalled before a worker has it makes room: not one that is still coming in, nor an answer
/// that is still being read.
TEST_F(Hostile, ANeighbourClosesNoRequestThatIsStillMoving) {
    serveBigFile();
    constexpr auto kFrom = "127.9.4.2";
    Peer reading(address, kHttpPort, kFrom);
    reading.send(kGetBigFile);
    // Reading the first bytes makes sure that the answer is under way. They are put back in front
    // of the rest at the end.
    const auto head = reading.receive(16);
    Peer sending(address, kHttpPort, kFrom);
    // An unfinished head: the request is still coming in while the newcomers try to get a place.
    sending.send("POST /PubServer/GetResource HTTP/1.1\r\n");
    std::list<Peer> crowd;
    // With the reader and the sender this makes 32, the full share of the address.
    for (int i = 0; i < 30; ++i) crowd.emplace_back(address, kHttpPort, kFrom);

    // The address holds its share and none of it has stalled, so newcomers are turned away.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Peer(address, kHttpPort, kFrom).receive(1), "");
    sending.send("Content-Length: 10\r\n\r\nmessage={}");
    EXPECT_THAT(sending.receive(1 << 16), testing::StartsWith("HTTP/1.1 200 "));
    // The extra 1024 bytes leave room for the head, so the answer is not cut short by the limit
    // given here.
    expectBigFile(head + reading.receive(kFileBytes + 1024));
}

/// Of this process, which runs the server.
std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0;
    // The first field is the total size and the second the resident one. Reading twice into the
    // same variable drops the first.
    statm >> pages >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

TEST_F(Hostile, AnUpdateFileIsSentAPieceAtATimeHoweverManyWaitForIt) {
    serveBigFile();
    const auto before = residentBytes();
    std::list<Peer> stalled;
    // Eight readers would need 192 MiB if each had the file in memory. The growth has to stay
    // below a single copy of 24 MiB.
    for (int i = 0; i < 8; ++i) {
        stalled.emplace_back(address, kHttpPort);
        stalled.back().send(kGetBigFile);
        // Waits for the start of each answer, so that all of them are being sent when the memory
        // is measured.
        EXPECT_THAT(stalled.back().receive(16), testing::StartsWith("HTTP/1.1 200 "));
    }
    EXPECT_LT(residentBytes() - before, kFileBytes);

    // The stalled readers are still connected, and this one gets the whole file all the same.
    Peer reader(address, kHttpPort);
    reader.send(kGetBigFile);
    expectBigFile(reader.receive(kFileBytes + 1024));
}

/// A phone on a slow link takes longer than the server's patience over a big file; one that stops reading is let go.
TEST_F(Hostile, AReaderIsCutOffOnlyOnceItStalls) {
    serveBigFile();
    Peer stalled(address, kHttpPort);
    stalled.send(kGetBigFile);
    EXPECT_THAT(stalled.receive(16), testing::StartsWith("HTTP/1.1 200 "));

    // Some 3 MB a second, with little held in the buffers between, so that the server sends for more than 5 s.
    Peer slow(address, kHttpPort);
    // Set before the request, so that the answer cannot run ahead into large buffers and look
    // finished to the server.
    slow.holdLittle();
    slow.send(kGetBigFile);
    std::string answer;
    // The first piece is a placeholder that lets the loop begin. It ends when nothing more comes,
    // or when more has arrived than the file and its head can make up.
    for (std::string piece = "-"; !piece.empty() && std::ssize(answer) < kFileBytes + 1024;) {
        piece = slow.receive(kSlowPiece);
        answer += piece;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    expectBigFile(answer);
    // What was already in the buffers can still be read, but the rest was not sent, so less than
    // the file arrives.
    EXPECT_LT(std::ssize(stalled.receive(kFileBytes)), kFileBytes);
}

TEST_F(Hostile, AFloodOfAccountsHeroesOrWrongPasswordsFromOneAddressIsHeldBack) {
    const auto regist = [&](int i) {
        return post({}, "PubServer/Regist", object({{"un", fmt::format("u{}", i)}, {"psw", "pw"}})).code;
    };
    for (int i = 0; i < 10; ++i) EXPECT_EQ(regist(i), 2000);
    EXPECT_EQ(regist(10), 1099);
    // A first login with an SDK account creates the account, so it draws on the same allowance as
    // the registrations.
    EXPECT_EQ(logInWithSdk("fresh", "a token of sixteen").code, 1099);
    // Installed directly, which needs no allowance, so the refusal below is for the new hero and
    // not for the account.
    const auto account = controls->server().installFixture("newcomer", "made-here");
    EXPECT_EQ(post(account, "RegistPlayer", json("{'name':'Another','rtp':1}")).code, 1099);
    controls->advance(60);
    EXPECT_EQ(post(account, "RegistPlayer", json("{'name':'Another','rtp':1}")).code, 2000);

    const auto logIn = [&](const char* password) {
        return post({}, "PubServer/LoginUser", object({{"un", "u0"}, {"psw", password}})).code;
    };
    for (int i = 0; i < 10; ++i) EXPECT_EQ(logIn("guess"), 1005);
    // After ten wrong guesses the right password is refused too, with the code for too many
    // attempts and not the one for a wrong password.
    EXPECT_EQ(logIn("pw"), 1099);
    // Only that account is shut, for that address: a neighbour behind the same router still logs in to theirs.
    EXPECT_EQ(post({}, "PubServer/LoginUser", object({{"un", "u1"}, {"psw", "pw"}})).code, 2000);
    controls->advance(30);
    EXPECT_EQ(logIn("pw"), 2000);
}

TEST_F(Hostile, LinesAndListsOfPlayersNearbyComeOnlySoOftenFromOneAccount) {
    // One paced action: what is posted, and the names of the two rules that say how many go
    // through at once and how long it takes to earn one more.
    struct Paced {
        const char* action;
        Json::Value message;
        const char* atOnce;
        const char* seconds;
    };
    const Paced paced[] = {
        {"ChatServer/SpeakMessage", worldLine("hello"), "linesAtOnce", "secondsPerLine"},
        {"ChatServer/ForwardMarquee", json("{'content':{'m':'hello','i':1}}"), "marqueesAtOnce", "secondsPerMarquee"},
        {"GetNearInvitePlayers", {}, "nearbyListsAtOnce", "secondsPerNearbyList"},
    };
    for (const auto& [action, message, atOnce, seconds] : paced) {
        // New accounts for each action, so that one row's allowance is not already spent by
        // another's.
        const auto talker = play("veteran", fmt::format("talker-{}", action));
        const auto neighbour = play("veteran", fmt::format("neighbour-{}", action));
        for (int i = 0; i < tables.rule(atOnce); ++i) EXPECT_EQ(post(talker, action, message).code, 2000) << action;
        EXPECT_EQ(post(talker, action, message).code, int(Code::TooFast)) << action;
        // Another account from the same address still may.
        EXPECT_EQ(post(neighbour, action, message).code, 2000) << action;
        // Time for exactly one more: the next post goes through and the one after it is refused.
        controls->advance(tables.rule(seconds));
        EXPECT_EQ(post(talker, action, message).code, 2000) << action;
        EXPECT_EQ(post(talker, action, message).code, int(Code::TooFast)) << action;
    }
}

TEST_F(Hostile, APlayerIsForgottenOnlyOnceTheirClientHasGone) {
    // One player keeps asking over HTTP, one only holds a socket open, and one does neither.
    const auto polling = play("veteran", "polling");
    const auto connected = play("veteran", "connected");
    const auto gone = play("veteran", "gone");
    Peer socket = connect(connected);
    // A leap of the clock is one tick: nobody is forgotten for it.
    controls->advance(24 * 3600);
    EXPECT_EQ(post(gone, "GetFriendsInfo").code, 2000);
    // Goes second by second because a single leap counts as one tick, however long it is.
    for (int second = 0; second < 600; ++second) {
        controls->advance(1);
        if (second % 5 == 0) post(polling, "ChatServer/ReceiveMessage", json("{'scene':-1}"));
    }
    EXPECT_EQ(post(polling, "GetFriendsInfo").code, 2000);
    EXPECT_EQ(post(connected, "GetFriendsInfo").code, 2000);
    EXPECT_EQ(post(gone, "GetFriendsInfo").code, int(Code::LoginExpired));
    // The credential itself still works: choosing the role again brings the player back without a
    // new login.
    EXPECT_EQ(post(gone, "LoginChoose", object({{"rid", gone.roleId}})).code, 2000);
    EXPECT_EQ(post(gone, "GetFriendsInfo").code, 2000);
}

TEST_F(Hostile, LoginsToOneAccountFromOneAddressAreHeldBackEvenWhenRight) {
    post({}, "PubServer/Regist", object({{"un", "looper"}, {"psw", "pw"}}));
    const auto logIn = [&](const char* name) {
        return post({}, "PubServer/LoginUser", object({{"un", name}, {"psw", "pw"}})).code;
    };
    int refused = 0;
    // All of these have the right password, so the refusals come from the number of logins and not
    // from failures.
    for (int i = 0; i < 20; ++i) refused += logIn("looper") == 1099 ? 1 : 0;
    EXPECT_GT(refused, 0);
    controls->advance(60);
    EXPECT_EQ(logIn("looper"), 2000);
}

TEST_F(Hostile, ABoardIsOnePageOfItsIndex) {
    const auto player = play("veteran");
    // With 120 more roles the boards have more rows than the 100 that one page may hold.
    for (int i = 0; i < 120; ++i) controls->server().installFixture("newcomer", fmt::format("flood{}", i));
    for (const char* board : {"GetLevelList", "GetSwordList", "GetLadderList"}) {
        EXPECT_EQ(post(player, board, json("{'start':0,'end':100000}")).data["array"].size(), 100U) << board;
    }
    // A ladder score meant to top all others, so that the first place is known.
    syncAfter(player, [](Role& role) { role["lad"] = 99999; });
    // A range from 0 to 0 still gives one row, so the end is included. The rank checked next
    // counts from 1.
    EXPECT_EQ(post(player, "GetLadderList", json("{'start':0,'end':0}")).data["array"][0]["r"], player.roleId);
    EXPECT_THAT(post(player, "GetLadderRank").sync["lr"], IsJson("1"));
    const auto levels = post(player, "GetLevelList", json("{'start':0,'end':200}")).data["array"];
    // Equal levels may stand next to each other, so neighbours are only required not to rise.
    for (int i = 1; i < sizeOf(levels); ++i) EXPECT_GE(levels[i - 1]["l"].asInt(), levels[i]["l"].asInt());
}

}  // namespace
}  // namespace server
