/*
 * Checks that a friendship needs a request from the other side, and that a friend's watering and a
 * mail's attachment pay a single time.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Friends = ServerTest;

TEST_F(Friends, NobodyIsBefriendedWithoutHavingAsked) {
    const auto asker = play("veteran");
    const auto asked = play("newcomer", "other");
    const auto accept = [&] { return post(asked, "FriendAccept", object({{"rid", asker.roleId}})).code; };
    EXPECT_EQ(accept(), 1070);
    post(asker, "FriendAdd", object({{"rid", asked.roleId}}));
    EXPECT_EQ(accept(), 2000);
    // Accepting uses up the request, so a second acceptance finds none, just as before the request
    // was made.
    EXPECT_EQ(accept(), 1070);
}

TEST_F(Friends, AWateringAndAnAttachmentPayOnlyOnce) {
    const auto player = play("veteran");
    for (const auto& [action, body] :
         {std::pair{"FriendWater", "{'rid':1001}"}, {"MailGetOut", "{'type':0,'index':0}"}}) {
        // A payment shows as a change of gold in the sync. The same post is then repeated and must
        // not succeed.
        EXPECT_TRUE(post(player, action, json(body)).sync.isMember("c")) << action;
        EXPECT_NE(post(player, action, json(body)).code, 2000) << action;
    }
}

}  // namespace
}  // namespace server
