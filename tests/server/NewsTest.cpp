/*
 * Puts two news entries in one role's list, reads the push for the first from a socket and then
 * handles both over HTTP.
 */
#include "server/features/News.h"

#include "tests/server/ServerTest.h"

namespace server {
namespace {

using News = ServerTest;

TEST_F(News, IsPushedAndHandledOnceByItsIndex) {
    const auto player = play("veteran");
    // Empties the list first, so that the friend request gets index 0 and the room invitation
    // index 1 whatever the fixture held.
    syncAfter(player, [](Role& role) { role[key::kNews] = array(); });
    Peer socket = connect(player);
    syncAfter(player, [](Role& role) {
        sendNews(role, NewsKind::FriendRequest, role);
        sendNews(role, NewsKind::RoomInvitation, role, 7);
    });
    const auto [id, push] = socket.receivePush();
    EXPECT_EQ(id, 2004);
    EXPECT_EQ(push["data"]["addNews"]["n"], "Veteran");

    EXPECT_THAT(post(player, "HandleNews", json("{'index':1}")).data, IsJson("{'index':1}"));
    // Index 1 is used up, so asking again is refused with 1070 although entry 0 is still waiting.
    EXPECT_EQ(post(player, "HandleNews", json("{'index':1}")).code, 1070);
    EXPECT_FALSE(post(player, "HandleNews", json("{'index':0}")).data.isMember("index"));
    EXPECT_TRUE(record(player)[key::kNews].empty());
}

}  // namespace
}  // namespace server
