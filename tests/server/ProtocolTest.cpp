/*
 * Drives a running server through its HTTP paths and sockets and checks what a client sees: files
 * served, accounts and roles made, bad input refused, pushes framed. Each Protocol test starts
 * with the server that the ServerTest constructor made; some stop it and start another with other
 * options or a data folder. Most go through post, which encodes the message, while the malformed
 * bodies are handed to http as they are. The last test needs no server and checks the packet
 * encoding alone.
 */
#include <fstream>

#include "BuildPaths.h"
#include "tests/server/ServerTest.h"
#include "tests/support/TemporaryFolder.h"

namespace server {
namespace {

using Protocol = ServerTest;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Opened as binary so that the bytes compare equal to an HTTP body. A file that cannot be opened
// reads as an empty string.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(Protocol, ResourceListLeadsToThePacksFilesAndNoOthers) {
    EXPECT_EQ(http("POST", "/PubServer/GetResource", "message={\"plat\":\"vamel\"}\n").body,
              "http://" + address + ":8282/update/");
    EXPECT_EQ(http("GET", "/update/version").body, contentsOf(KELVORAXE_PACK_DIR "/version"));
    EXPECT_EQ(http("GET", "/update/Resources/desc/area.json").body, contentsOf(KELVORAXE_PACK_DIR "/desc/area.json"));
    // Climbing out of the folder is tried both with plain dots and with dots written as %2e, and
    // the tables meant for the server are asked for by name. The answer is 404 in each case.
    for (const char* path :
         {"/update/Resources/../CMakeCache.txt", "/update/%2e%2e/CMakeCache.txt", "/update/desc/serverGiftCodes.json",
          "/update/Resources/desc/serverRules.json", "/update/../server-tables/serverGiftCodes.json"}) {
        EXPECT_EQ(http("GET", path).status, 404) << path;
    }
}

/// A published update holds its version and the files it changes; a device whose other files differ from that version
/// must still find them, or its update fails at every start.
TEST_F(Protocol, AnUpdateServesTheFilesItChangesAndThePacksOthers) {
    const support::TemporaryFolder updates;
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // server starts.
    std::ofstream(updates.path() + "/version") << "published";
    std::filesystem::create_directories(updates.path() + "/desc");
    std::ofstream(updates.path() + "/desc/area.json") << "changed";
    // The old server has to go first: assigning directly would build the new one while the old
    // still listens on the same address.
    controls.reset();
    controls = std::make_unique<drive::ServerControls>(
        Options{.pack = KELVORAXE_PACK_DIR, .updates = updates.path(), .address = address}, 0);

    EXPECT_EQ(http("GET", "/update/version").body, "published");
    EXPECT_EQ(http("GET", "/update/Resources/desc/area.json").body, "changed");
    // The updates folder has no shop.json, so this one comes from the pack. The next line checks
    // that falling back to the pack does not give out the server's rules.
    EXPECT_EQ(http("GET", "/update/Resources/desc/shop.json").body, contentsOf(KELVORAXE_PACK_DIR "/desc/shop.json"));
    EXPECT_EQ(http("GET", "/update/Resources/desc/serverRules.json").status, 404);
}

TEST_F(Protocol, BadRequestsAreRefusedAndChangeNothing) {
    const auto player = play("newcomer");
    // Taken before the bad requests and compared after them, so a refusal that still wrote
    // something to the role would show.
    const auto before = record(player);
    EXPECT_EQ(post(player, "NoSuchAction").status, 404);
    EXPECT_EQ(post(player, "ChatServer/UpdateNewBieStep", json("{'index':5}")).status, 404);
    for (const std::string pid : {"", "stranger", "npc1", "' OR 1=1 --"}) {
        EXPECT_EQ(post({.pid = pid}, "UpdateNewBieStep", json("{'index':5}")).code, 1089) << pid;
    }
    // In turn: no message, an empty one, two broken percent escapes, an array, JSON cut short,
    // null, a string where a number belongs, and a number too large for an int.
    for (const std::string body : {"", "message=", "message=%7", "message=%zz", "message=[5]", "message={\"index\":5",
                                   "message=null", "message={\"index\":\"5\"}", "message={\"index\":1e30}"}) {
        EXPECT_EQ(http("POST", "/MainServer/UpdateNewBieStep", "pid=" + player.pid + "&" + body).code, 1001) << body;
    }
    // Five thousand open brackets test the nesting depth: the parser must give up with an ordinary
    // 1001.
    EXPECT_EQ(http("POST", "/PubServer/LoginUser", "message=" + std::string(5000, '[')).code, 1001);
    EXPECT_EQ(record(player), before);
}

TEST_F(Protocol, ANewPlayerGetsFromTheSdkLoginToARole) {
    Player player{.pid = logInWithSdk("ann", "ann's login token").data["pid"].asString()};
    const auto servers = post(player, "PubServer/GetServerInfo").data["servers"];
    EXPECT_EQ(servers[0]["ip"], address + ":8282");
    // Picks the second server, not the first, so that the lastPlat check after the second login
    // cannot pass on a default of the first entry.
    post(player, "PubServer/UpdateLastLogin", object({{"sid", servers[1]["sid"]}}));
    EXPECT_THAT(post(player, "GetRoleInfo").data["players"], IsJson("[]"));

    // The first four names are refused for their characters, including a zero-width space that
    // reaches the JSON parser as an escape. "Maren" without padding gets a different code, 1007.
    // The last row has a usable name, so its 1001 comes from rtp 4.
    for (const auto& [message, code] : {std::pair{"{'name':' ','rtp':1}", 1029},
                                        {"{'name':'a<b','rtp':1}", 1029},
                                        {"{'name':'Maren ','rtp':1}", 1029},
                                        {"{'name':'Ma\\u200Bren','rtp':1}", 1029},
                                        {"{'name':'Maren','rtp':1}", 1007},
                                        {"{'name':'Ann','rtp':4}", 1001}}) {
        EXPECT_EQ(post(player, "RegistPlayer", json(message)).code, code) << message;
    }
    // The refused attempt with rtp 4 must not have used up the name "Ann", or this would fail.
    const auto created = post(player, "RegistPlayer", json("{'name':'Ann','rtp':2}"));
    const auto& hero = created.data["player"];
    EXPECT_TRUE(created.sync.isNull());
    EXPECT_EQ(hero["nbt"], 33);
    EXPECT_EQ(hero["st"].asInt(), controls->now());
    // The first element of "su" is a key into "ss", so the entry is looked up in two steps.
    EXPECT_EQ(hero["ss"][hero["su"][0].asString()]["id"], "C1100012");
    EXPECT_EQ(post(player, "GetRoleInfo").data["players"][0]["n"], "Ann");

    // The same account and token must lead back to the same player: the role is found through the
    // pid of this second login.
    const auto again = logInWithSdk("ann", "ann's login token").data;
    EXPECT_EQ(post({.pid = again["pid"].asString()}, "GetRoleInfo").data["players"][0]["n"], "Ann");
    EXPECT_EQ(again["lastPlat"], servers[1]["sid"]);
    // Knowing a role's id is not enough; another player who chooses it gets 1002.
    EXPECT_EQ(post(play("newcomer"), "LoginChoose", object({{"rid", hero["r"]}})).code, 1002);
}

TEST_F(Protocol, EveryWayIntoAnAccountIsChecked) {
    const auto logIn = [&](const char* message) { return post({}, "PubServer/LoginUser", json(message)).code; };
    const Player bob{.pid = post({}, "PubServer/Regist", json("{'un':'bob','psw':'old'}")).data["pid"].asString()};
    EXPECT_EQ(post({}, "PubServer/Regist", json("{'un':'bob','psw':'x'}")).code, 1006);
    // An account registered with a password cannot be entered through the SDK's form of the login
    // without a token.
    EXPECT_EQ(logIn("{'loginObj':{'account':'bob'}}"), 1005);
    EXPECT_EQ(post(bob, "PubServer/UpdatePwd", json("{'psw':'bad','npsw':'new','qnpsw':'new'}")).code, 1005);
    EXPECT_EQ(post(bob, "PubServer/UpdatePwd", json("{'psw':'old','npsw':'new','qnpsw':'new'}")).code, 2000);
    EXPECT_EQ(logIn("{'un':'bob','psw':'old'}"), 1005);
    EXPECT_EQ(logIn("{'un':'bob','psw':'new'}"), 2000);

    // The first token seen for "cy" is tied to the account, so a different one is refused with
    // 1005. An empty password does not open an account made this way either.
    EXPECT_EQ(logInWithSdk("cy", "the first of two tokens").code, 2000);
    EXPECT_EQ(logInWithSdk("cy", "the second of two tokens").code, 1005);
    EXPECT_EQ(logIn("{'un':'cy','psw':''}"), 1005);
}

TEST_F(Protocol, RolesSurviveARestartAndPasswordsAreNotStored) {
    // The address in the name keeps apart the folders of runs that use different addresses.
    const auto folder = std::filesystem::temp_directory_path() / ("kelvoraxe-" + address);
    start(folder);
    const auto player = play("newcomer");
    post(player, "UpdateNewBieStep", json("{'index':12}"));
    post({}, "PubServer/Regist", json("{'un':'bob','psw':'open-sesame'}"));

    start(folder);
    // The pid is still known after the restart, but the role must be chosen again: the step is
    // refused with 1089 until LoginChoose. The stored step stays 12, not the 0 of the refused
    // request.
    EXPECT_EQ(post(player, "UpdateNewBieStep", json("{'index':0}")).code, 1089);
    EXPECT_EQ(post(player, "LoginChoose", object({{"rid", player.roleId}})).data["player"]["nbt"], 12);
    // Stops the server before its database file is read and the folder removed. Finding "bob"
    // shows that the account really is in that file, which gives the missing password its meaning.
    controls.reset();
    EXPECT_THAT(contentsOf(folder / "server.sqlite"), AllOf(HasSubstr("bob"), Not(HasSubstr("open-sesame"))));
    std::filesystem::remove_all(folder);
}

TEST_F(Protocol, AServerThatCannotStartSaysWhy) {
    const auto failsWith = [](const Options& options, const char* words) {
        EXPECT_THAT([&] { Server{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr(words)));
    };
    // The fixture's own server already listens on this address, so a second one cannot.
    failsWith({.pack = KELVORAXE_PACK_DIR, .address = address}, "cannot listen on");
    failsWith({.pack = KELVORAXE_PACK_DIR, .address = "localhost"}, "dotted");
    failsWith({.pack = "/nowhere"}, "--pack");
    failsWith({.pack = KELVORAXE_PACK_DIR, .tables = "/nowhere"}, "--tables");
}

TEST_F(Protocol, AHelloSplitAtEveryByteOpensTheSocketForPushes) {
    const auto player = play("newcomer");
    Peer peer(address, 9123);
    // The server gets a turn after each byte, so it meets the frame cut at every possible place
    // and has to keep the part it holds.
    for (const char byte : clientFrame(0x4B454C56, object({{"pid", player.pid}}))) {
        peer.send({&byte, 1});
        controls->advance(0);
    }
    // The edit queues push 2002 and then throws. The next bytes on the socket must belong to 2004,
    // which shows that the push of a failed edit is dropped.
    EXPECT_ANY_THROW(controls->server().edit([&](World& world) {
        world.role(player.roleId).push(2002, 0);
        refuse(Code::NotAllowed);
    }));
    controls->push(player.roleId, 2004, 7);
    // Eight header bytes and sixteen of base64 make 24. Header bytes carry seven bits each, lowest
    // first: 0x54 + (0x0F << 7) = 84 + 1920 = 2004, and 0x10 is the length 16. The text decodes to
    // {"data":7}.
    EXPECT_EQ(peer.receive(24), std::string("\x54\x0F\0\0\x10\0\0\0eyJkYXRhIjo3fQ==", 24));

    // A second socket for the same player replaces the first, which is sent 2007 and then closed.
    auto second = connect(player);
    EXPECT_EQ(peer.receivePush().first, 2007);
    EXPECT_EQ(peer.receive(1), "");
    controls->dropSocket();
    EXPECT_EQ(second.receive(1), "");
}

TEST_F(Protocol, SocketsThatMakeNoSenseAreClosed) {
    // A hello from an unknown pid, a message that is not an object, and a header of nothing but FF
    // bytes.
    for (const auto& bytes : {clientFrame(1, json("{'pid':'stranger'}")), clientFrame(1, 5), std::string(8, '\xFF')}) {
        Peer peer(address, 9125);
        peer.send(bytes);
        controls->advance(0);
        EXPECT_EQ(peer.receive(1), "");
    }
}

TEST_F(Protocol, OrderedFaultsMeetOneRequestEach) {
    const auto player = play("newcomer");
    // Discards the requests that play() made, so that at(1) below is the second of the three
    // steps. It is there although it was answered with 503.
    controls->takeRequests();
    controls->failWithCode("UpdateNewBieStep", 1012);
    controls->failWithStatus("UpdateNewBieStep", 503);
    EXPECT_EQ(post(player, "UpdateNewBieStep", json("{'index':1}")).code, 1012);
    EXPECT_EQ(post(player, "UpdateNewBieStep", json("{'index':2}")).status, 503);
    EXPECT_THAT(post(player, "UpdateNewBieStep", json("{'index':3}")).sync, IsJson("{'nbt':3}"));
    EXPECT_THAT(*controls->takeRequests().at(1).message, IsJson("{'index':2}"));
}

// In the bytes below, 1001 is E9030000, lowest byte first. The numbers 150 and 320 and the flag
// share 61960400, which is 300641 = (150 * 1000 + 320) * 2 + 1.
TEST(Wire, CityPacketHasTheClientsLayout) {
    // CC E9030000 023132 026162 0002050A0003 61960400 01 09000000
    const auto text = encodeCityPacket({1001, "12", "ab", 0, 2, 5, 10, 0, 3, 150, 320, true, {{CityCommand::Move, 2}}});
    EXPECT_EQ(text, "PeA30002cj82om800wka00dxBwg00gA0000=");
    EXPECT_EQ(cityPacketRole(text), 1001);
    // Four characters carry only three bytes, too few for the leading byte and the four of the
    // role id.
    EXPECT_EQ(cityPacketRole(text.substr(0, 4)), std::nullopt);
}

}  // namespace
}  // namespace server
