/*
 * Implements the test client and the fixture that runs a server for it. An action passes from
 * post, which encodes it as a form, to http, which opens a new Peer, sends the request and splits
 * the answer into a Reply. Socket tests use connect and clientFrame to send and receivePush to
 * read; the two directions frame their numbers differently. Helpers that change the world go
 * through controls, so start must have run before them, as the constructor sees to.
 */
#include "tests/server/ServerTest.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sodium.h>

#include "BuildPaths.h"

namespace server {
namespace {

constexpr int kHello = 0x4B454C56;

// mktime reads the fields as local time, so it is ten o'clock in whatever zone the tests run. The
// -1 leaves daylight saving for mktime to work out.
std::int64_t tenInTheMorning() {
    std::tm date{.tm_hour = 10, .tm_mday = 15, .tm_mon = 5, .tm_year = 126, .tm_isdst = -1};
    return std::mktime(&date);
}

}  // namespace

// Every single quote becomes a double one, so the text cannot contain an apostrophe. Text that
// does not parse throws from value().
Json::Value json(std::string text) {
    std::ranges::replace(text, '\'', '"');
    return parseJson(text).value();
}

Peer::Peer(const std::string& address, int port, const std::string& from) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    if (!from.empty()) {
        // The port stays 0, which lets the kernel choose a free one.
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        EXPECT_EQ(bind(socket_.get(), reinterpret_cast<sockaddr*>(&local), sizeof local), 0) << from;
    }
    sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, address.c_str(), &remote.sin_addr);
    // A server that stays silent fails the test after 30 seconds instead of blocking it for good.
    const timeval patience{.tv_sec = 30};
    setsockopt(socket_.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // Sends small writes at once, so that a frame sent byte by byte is not gathered into larger
    // segments.
    const int on = 1;
    setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    EXPECT_EQ(::connect(socket_.get(), reinterpret_cast<sockaddr*>(&remote), sizeof remote), 0);
}

void Peer::send(std::string_view bytes) {
    // Without MSG_NOSIGNAL, writing to a connection the server has closed would end the whole test
    // program with SIGPIPE.
    EXPECT_EQ(::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

std::string Peer::receive(std::size_t count) {
    std::string bytes(count, 0);
    // Waits for all `count` bytes, and returns fewer if the server closes or the timeout strikes.
    // A timeout with nothing read gives -1, which fails the check and is cut to 0 for the resize.
    const auto received = recv(socket_.get(), bytes.data(), count, MSG_WAITALL);
    EXPECT_GE(received, 0) << "the server neither sent nor closed";
    bytes.resize(std::max<ssize_t>(received, 0));
    return bytes;
}

void Peer::holdLittle() {
    const int bytes = 64 * 1024;
    setsockopt(socket_.get(), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

std::pair<int, Json::Value> Peer::receivePush() {
    const auto header = receive(8);
    // Each byte holds seven bits, lowest first: 54 0F 00 00 is 84 + 15 * 128 = 2004. If the
    // connection closed before a full header, at() throws.
    const auto word = [&](int at) {
        return header.at(at) | header.at(at + 1) << 7 | header.at(at + 2) << 14 | header.at(at + 3) << 21;
    };
    const auto text = receive(word(4));
    // Decoded base64 is shorter than its text, so this is room enough; `length` then says how much
    // of it is real.
    std::string body(text.size(), 0);
    std::size_t length = 0;
    EXPECT_EQ(sodium_base642bin(reinterpret_cast<unsigned char*>(body.data()), body.size(), text.data(), text.size(),
                                nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL),
              0);
    return {word(0), parseJson(body.substr(0, length)).value()};
}

// The id and the body's size go out as four full bytes each, lowest first, unlike the seven-bit
// bytes of a push. The size counts the closing newline.
std::string clientFrame(int id, const Json::Value& message) {
    const auto body = compactJson(object({{"key", "pid"}, {"message", message}})) + "\n";
    std::string frame;
    for (const int word : {id, static_cast<int>(body.size())}) {
        for (int shift = 0; shift < 32; shift += 8) frame += static_cast<char>(word >> shift);
    }
    return frame + body;
}

void ServerTest::start(const std::filesystem::path& data) {
    // Frees the address first; the new server could not listen on it while the old one runs.
    controls.reset();
    controls = std::make_unique<drive::ServerControls>(
        Options{.pack = KELVORAXE_PACK_DIR, .data = data, .address = address}, tenInTheMorning());
}

Reply ServerTest::http(const std::string& method, const std::string& path, const std::string& body,
                       const std::string& from) {
    Peer peer(address, kHttpPort, from);
    peer.send(
        fmt::format("{} {} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    method, path, body.size(), body));
    // Asks for up to 4 MiB, more than an answer should need, so the read ends when the server
    // closes the connection.
    const auto answer = peer.receive(1 << 22);
    // stoi skips the space it starts on: "HTTP/1.1 404 ..." gives 404.
    Reply reply{.status = std::stoi(answer.substr(answer.find(' '))),
                .body = answer.substr(answer.find("\r\n\r\n") + 4)};
    // For a body that is not a JSON object, such as a served file, code stays 0 and data and sync
    // stay null.
    if (const auto parsed = parseJson(reply.body); parsed && parsed->isObject()) {
        reply.code = (*parsed)["ret"].asInt();
        reply.data = (*parsed)["data"];
        reply.sync = (*parsed)["sync"];
    }
    return reply;
}

Reply ServerTest::post(const Player& player, const std::string& action, const Json::Value& message,
                       const std::string& from) {
    std::string body = player.pid.empty() ? "message=" : "pid=" + player.pid + "&message=";
    // Everything but letters and digits is escaped, so "{" becomes %7B and the newline %0A. The
    // byte is unsigned because isalnum is undefined for negative values.
    for (const unsigned char byte : compactJson(message) + "\n") {
        body += std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return http("POST", (action.find('/') == std::string::npos ? "/MainServer/" : "/") + action, body, from);
}

Reply ServerTest::logInWithSdk(const std::string& account, const std::string& token) {
    auto login = object({{"account", account}});
    if (!token.empty()) login["token"] = token;
    return post({}, "PubServer/LoginUser", object({{"loginObj", login}}));
}

Player ServerTest::play(const std::string& fixture, const std::string& account) {
    const auto player = controls->server().installFixture(fixture, account);
    EXPECT_EQ(post(player, "LoginChoose", object({{"rid", player.roleId}})).code, 2000);
    return player;
}

Peer ServerTest::connect(const Player& player) {
    Peer peer(address, static_cast<int>(Channel::Main));
    peer.send(clientFrame(kHello, object({{"pid", player.pid}})));
    // Gives the server a turn to take in the hello before the caller does anything that should
    // reach this socket.
    controls->advance(0);
    return peer;
}

Json::Value ServerTest::syncAfter(const Player& player, const std::function<void(Role&)>& change) {
    // The edit goes straight to the world, with no request of its own, so its changes wait for the
    // reply to GetRoleInfo.
    controls->server().edit([&](World& world) { change(world.role(player.roleId)); });
    return post(player, "GetRoleInfo").sync;
}

}  // namespace server
