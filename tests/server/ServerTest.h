// A real server on loopback with the sample pack, and a bare client that speaks to it byte by byte.
#pragma once

#include <gmock/gmock.h>

#include "BuildPaths.h"
#include "server/Codes.h"
#include "server/Economy.h"
#include "server/Sockets.h"
#include "server/Tables.h"
#include "server/World.h"
#include "tests/controls/ServerControls.h"

namespace server {

/// Parses JSON written with single quotes.
Json::Value json(std::string text);

MATCHER_P(IsJson, expected, compactJson(json(expected))) {
    return same(arg, json(expected));
}

struct Reply {
    int status = 0;
    std::string body;
    int code = 0;
    Json::Value data;
    Json::Value sync;
};

/// A blocking TCP connection.
class Peer {
public:
    /// From `from`, a loopback address of the caller's choice, when it is given.
    Peer(const std::string& address, int port, const std::string& from = {});

    void send(std::string_view bytes);
    /// Fewer than `count` bytes when the server has closed.
    std::string receive(std::size_t count);
    /// Keeps the kernel from holding much that has come in and not been read, as a slow link would.
    void holdLittle();
    /// The next push: its id and its decoded body.
    std::pair<int, Json::Value> receivePush();

private:
    Descriptor socket_;
};

std::string clientFrame(int id, const Json::Value& message);

class ServerTest : public testing::Test {
protected:
    ServerTest() { start(); }

    /// Stops the server, if there is one, and starts another at ten in the morning.
    void start(const std::filesystem::path& data = {});

    /// From `from`, a loopback address, when it is given.
    Reply http(const std::string& method, const std::string& path, const std::string& body = {},
               const std::string& from = {});
    /// `action` goes to the main group unless it names one, as in "ChatServer/ReceiveMessage".
    Reply post(const Player& player, const std::string& action, const Json::Value& message = {},
               const std::string& from = {});
    /// The SDK's login; an empty token is left out.
    Reply logInWithSdk(const std::string& account, const std::string& token);
    /// Installs a fixture and logs in to it.
    Player play(const std::string& fixture, const std::string& account = "tester");
    /// Opens the main socket and says hello.
    Peer connect(const Player& player);

    /// Changes the player's role and returns the sync that the next reply carries.
    Json::Value syncAfter(const Player& player, const std::function<void(Role&)>& change);
    Json::Value record(const Player& player) { return controls->roleRecord(player.roleId); }

    const std::string address = drive::privateLoopbackAddress();
    Tables tables{KELVORAXE_PACK_DIR};
    std::unique_ptr<drive::ServerControls> controls;
};

}  // namespace server

namespace Json {
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << server::compactJson(value);
}
}  // namespace Json
