/*
 * Calls the KAAction builders against a local HTTP server and checks the bytes sent, the posts the
 * replies lead to and the count of the loading overlay. A builder may raise the overlay and starts
 * a request; http.settle() lets it finish and returns what the server received. On the way back
 * the reply's sync is applied to the role, then the reply is posted under its name as code and
 * data, and the overlay is released. Whatever answerWith was given last serves every later
 * request, so one call covers a whole loop.
 */
#include "core/net/CityPacket.h"
#include "core/net/KAAction.h"
#include "core/net/LoadingLayer.h"
#include "core/net/SocketManager.h"
#include "engine/scene/Director.h"
#include "tests/client/core/Loopback.h"
#include "tests/client/core/PlayerFixture.h"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RequestTest : public PlayerFixture {
protected:
    LoopbackHttp http;
    LoadingLayer& overlay = LoadingLayer::Instance();
};

TEST_F(RequestTest, BodiesAreSortedJsonWithEveryOtherByteEncodedAndNeverLogged) {
    // Only letters and digits stay as they are: even _, . and - are encoded, a space is %20, and
    // the closing %0A is a newline.
    KAAction::SendLogin("é _.-", "s3cret", "vamel");
    EXPECT_EQ(
        http.settle().at(0).rawBody,
        "message=%7B%22plat%22%3A%22vamel%22%2C%22psw%22%3A%22s3cret%22%2C%22un%22%3A%22%C3%A9%20%5F%2E%2D%22%7D%0A");
    EXPECT_FALSE(logged("s3cret"));

    logInAccount("a-1");
    KAAction::SendApplyEnter();
    // The pid goes in front unencoded, so its - stays, and a request without fields sends null.
    EXPECT_EQ(http.settle().at(0).rawBody, "pid=a-1&message=null%0A");
}

TEST_F(RequestTest, BuildersReachTheirGroupAndAnswerUnderTheirName) {
    logIn(R"({"r": 7})");
    PlayerManager::sharedManager().playerProfile->serverId = "3";
    const struct {
        void (*send)();
        const char* path;
        const char* message;
        // The name the answer is posted under need not match the path: Regist answers as
        // RegisternUser, and ChangeEquip under the name its caller passed, here "mine".
        const char* reply;
        // The overlay count right after sending, 1 for a request that blocks the screen and 0 for
        // one that does not. It has to be read before settle(), since the reply brings it back to
        // 0.
        int busy;
    } cases[] = {
        {[] { KAAction::SendRegistUser("u", "p"); }, "/PubServer/Regist", R"({"psw":"p","un":"u"})", "RegisternUser",
         1},
        {[] { KAAction::SendLogin("u", "p", "x", json(R"({"a":1})")); }, "/PubServer/LoginUser",
         R"({"loginObj":{"a":1},"plat":"x","psw":"p","un":"u"})", "LoginUser", 1},
        {KAAction::SendGetChatMessage, "/ChatServer/ReceiveMessage", R"({"expectArray":[],"scene":-1,"server":"3"})",
         "ReceiveMessage", 0},
        {[] { KAAction::SendChat(1, "34", "hi", "Ann"); }, "/ChatServer/SpeakMessage",
         R"({"content":{"c":1,"m":"hi","n":"Ann","pt":"34","rd":7,"sf":"12"},"server":"3"})", "SpeakMessage", 0},
        {[] { KAAction::SendPostChat(5, "hi", 3, 99); }, "/ChatServer/ForwardMarquee",
         R"({"content":{"c":5,"i":3,"m":"hi","se":99},"server":"3"})", "ForwardMarquee", 1},
        {[] { KAAction::SendApplyEnterFight(6, -1, -1, 0); }, "/MainServer/PveEnter",
         R"({"difficulty":0,"inviteFriend":-1,"mapId":-1,"modeId":6})", "PveEnter", 1},
        {[] { KAAction::sendPveCostMaterial({}, -1, 2); }, "/MainServer/PveCostMaterial",
         R"({"costMaterial":[],"type":2})", "PveCostMaterial", 0},
        {[] {
             // The pairs go out flat, id and then number. The pid is sent here but left out in the
             // case above, where it is -1.
             KAAction::sendPveCostMaterial({{"M1", 1}}, 4, 2);
         },
         "/MainServer/PveCostMaterial", R"({"costMaterial":["M1",1],"pid":4,"type":2})", "PveCostMaterial", 0},
        {[] {
             KAAction::sendLevelUpSkillCard(1, {2, 3});
         },
         "/MainServer/SkillUpgrade", R"({"array":[2,3],"sid":1})", "LevelUpSkillCard", 1},
        {[] { KAAction::SendChangedEquip("on", 5, "mine", false); }, "/MainServer/ChangeEquip",
         R"({"number":5,"type":"on"})", "mine", 0},
        {[] { KAAction::SendGetJewel(1, 2, "Jewel_light_cmd"); }, "/MainServer/GetJewel", R"({"position":2,"type":1})",
         "Jewel_light_cmd", 1},
        {[] { KAAction::SendSellJewel(1, 2); }, "/MainServer/SellJewel", R"({"position":1,"type":2})", "SellJewel", 1},
        {[] { KAAction::SendApplyLoginReward(2); }, "/MainServer/LoginReward", R"({"index":2,"pid":"12"})",
         "LoginReward", 1},
    };
    http.answerWith(R"({"ret": 2001})");  // Not a success: the login replies must leave the player as it is.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.path);
        Heard heard{expected.reply};
        expected.send();
        EXPECT_EQ(overlay.total(), expected.busy);
        const auto request = http.settle().at(0);
        EXPECT_EQ(request.path, expected.path);
        EXPECT_EQ(request.message, expected.message);
        EXPECT_EQ(heard.count(), 1U);
    }
}

TEST_F(RequestTest, TheCityCommandCarriesTheRoleUnlessItDoesNotFit) {
    logIn(R"({"r": 7, "n": "ab", "e": 100, "el": -1, "ja": 3, "ijos": 0})");
    const CityPacketCommand walk[] = {{1, 2}};
    KAAction::SendCityCmd(walk, 150.7f, 320.9f, true);
    const auto request = http.settle().at(0);
    EXPECT_EQ(request.path, "/ChatServer/UpdateMessage");
    // The coordinates are cut, not rounded: 150.7 and 320.9 arrive as 150 and 320.
    EXPECT_EQ(CityPacket::decode(json(request.message)["info"].asString()),
              (CityPacket{7, "12", "ab", 0, 0, 0, 2, 0, 0, 150, 320, true, {{1, 2}}}));

    // A name of 256 characters does not fit, and the command is dropped whole instead of going out
    // with a shortened name.
    currentRole().roleName.assign(256, 'x');
    KAAction::SendCityCmd(walk, 0, 0, true);
    EXPECT_THAT(http.settle(), IsEmpty());
}

TEST_F(RequestTest, TheSyncIsAppliedBeforeTheReplyIsPostedEvenOnARefusal) {
    logIn();
    Heard heard{"coinChange", "ShopBuy"};
    http.answerWith(R"({"ret": 1012, "sync": {"c": 5}, "data": {"a": 1}})");
    KAAction::sendShopBuy(1);
    http.settle();
    // A screen that hears ShopBuy can already read the new gold, because the sync comes first, and
    // the code 1012 does not hold it back.
    EXPECT_THAT(heard.take(), ElementsAre("coinChange:2000 null", R"(ShopBuy:1012 {"a":1})"));
    EXPECT_EQ(currentRole().gold, 5);
}

TEST_F(RequestTest, BadRepliesArriveAsFailuresAndReleaseTheOverlay) {
    logIn();
    Heard heard{"ShopBuy"};
    // None of these bodies yields a usable code: "2000" is a string, 1e99 is beyond any integer
    // type, and 5000 open brackets nest deeper than JsonCpp parses by default.
    const std::string bodies[] = {
        "", "<html>", "[2000]", "{}", R"({"ret": "2000"})", R"({"ret": 1e99})", std::string(5000, '[')};
    for (const std::string& body : bodies) {
        http.answerWith(body);
        KAAction::sendShopBuy(1);
        http.settle();
        EXPECT_THAT(heard.take(), ElementsAre("ShopBuy:0 null")) << body;
        EXPECT_EQ(overlay.total(), 0);
    }

    // The body is well formed, but the HTTP status is 500, so the status becomes the code and the
    // sync inside is not applied.
    http.answerWith(R"({"ret": 2000, "sync": {"c": 5}, "data": 1})", 500);
    KAAction::sendShopBuy(1);
    http.settle();
    EXPECT_THAT(heard.take(), ElementsAre("ShopBuy:500 null"));
    EXPECT_EQ(currentRole().gold, 0);
    EXPECT_EQ(overlay.total(), 0);
}

TEST_F(RequestTest, AnUnknownOrUnreachableServerLeavesNoOverlayUp) {
    Heard heard{"ShopBuy"};
    // Without an address the request ends at once: the overlay is free before any settle(), and
    // ShopBuy is not posted, as the single post heard at the end shows.
    NetworkManager::getInstance().setBaseUrl(ServerGroup::Main, "");
    KAAction::sendShopBuy(1);
    EXPECT_EQ(overlay.total(), 0);
    EXPECT_TRUE(logged("Server 0 unknown"));

    LoopbackPeer nobody;
    // This leaves a port on which nobody listens, so the connection is refused.
    nobody.stopListening();
    NetworkManager::getInstance().setBaseUrl(ServerGroup::Main, "127.0.0.1:" + std::to_string(nobody.port()));
    KAAction::sendShopBuy(1);
    http.settle();
    EXPECT_THAT(heard.take(), ElementsAre("ShopBuy:0 null"));
    EXPECT_EQ(overlay.total(), 0);
}

TEST_F(RequestTest, AnExpiredLoginDropsTheSocketsAndStillReachesTheScreen) {
    LoopbackPeer peer;
    SocketManager::sharedManager().createSocket("127.0.0.1", peer.port(), SocketSlot::Main);
    ASSERT_EQ(SocketManager::sharedManager().socketCount(), 1);
    Heard heard{"ShopBuy"};
    // The code 1089 removes the open sockets, yet the reply is still posted, so the caller waiting
    // for ShopBuy hears of the failure.
    http.answerWith(R"({"ret": 1089})");
    KAAction::sendShopBuy(1);
    http.settle();
    EXPECT_EQ(SocketManager::sharedManager().socketCount(), 0);
    EXPECT_THAT(heard.take(), ElementsAre("ShopBuy:1089 null"));
}

TEST_F(RequestTest, TheOverlayBlocksAtOnceSpinsLaterAndCountsByName) {
    const auto frame = [](float seconds) { Director::instance().frame(seconds, Painting::None); };
    // The program's own was made with whatever layouts were there when it was first asked for.
    const Ref<LoadingLayer> fresh = make<LoadingLayer>();
    // Hides the fixture's member of the same name, so the lines below work on the fresh layer.
    LoadingLayer& overlay = *fresh;
    Director::instance().showScene(Scene::create());
    frame(0);

    for (const char* name : {"a", "a", "b"}) overlay.enterLoading(name);
    EXPECT_TRUE(overlay.isOnStage() && overlay.isTouchEnabled());
    // Touches are blocked from the first moment, but the spinner waits about a fifth of a second:
    // 0.19 is too early and 0.21 is enough.
    frame(0.19f);
    EXPECT_FALSE(overlay.isSpinnerShown());
    frame(0.02f);
    EXPECT_TRUE(overlay.isSpinnerShown());

    // The second "b" has no entry left to release and must not use up one of "a", so after these
    // three posts one "a" still holds the layer.
    for (const char* name : {"b", "b", "a"}) postNotification(name);
    EXPECT_TRUE(overlay.isOnStage());
    postNotification("a");
    EXPECT_FALSE(overlay.isOnStage());

    // The wait starts from zero again; time gathered during the last loading must not bring the
    // spinner up early.
    overlay.enterLoading("a");
    frame(0.1f);
    EXPECT_TRUE(overlay.isOnStage());
    EXPECT_FALSE(overlay.isSpinnerShown());
    frame(0.11f);
    frame(0.25f);
    EXPECT_GT(overlay.nodeNamed("wheel")->rotation(), 45);
}

}  // namespace
}  // namespace kx
