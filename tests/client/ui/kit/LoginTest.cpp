/*
 * Checks how the login replies become lists of servers and roles. The readers turn JSON into
 * records, and the tests look at order, defaults and the choice of a recommended server.
 */
#include <gmock/gmock.h>

#include "data/JsonUtil.h"
#include "ui/kit/login/LoginRecords.h"

namespace kx {
namespace {

using testing::ElementsAre;

Json::Value json(std::string_view text) {
    return JsonUtil::parseJson(text).value();
}

TEST(LoginServers, TheSocketHostIsTheAddressWithoutItsPort) {
    // The entry that is no object still yields a record, with an empty host.
    const auto servers = readServers(json(R"({"servers": [{"ip": "10.0.0.1:8282"}, {"ip": "10.0.0.2"}, 7]})"));
    ASSERT_EQ(servers.size(), 3u);
    EXPECT_EQ(servers[0].socketHost, "10.0.0.1");
    EXPECT_EQ(servers[1].socketHost, "10.0.0.2");
    EXPECT_EQ(servers[2].socketHost, "");
}

TEST(LoginServers, TheFirstNewOneIsRecommendedOrElseTheFirst) {
    auto servers = readServers(json(R"({"servers": [{"sid": 1}, {"sid": 2, "isNew": 1}, {"sid": 3, "isNew": 1}]})"));
    EXPECT_EQ(recommendedServer(servers)->sid, "2");
    // Only the server without the new mark is left, so the first one is taken; an empty list gives
    // a null pointer.
    servers.resize(1);
    EXPECT_EQ(recommendedServer(servers)->sid, "1");
    EXPECT_EQ(recommendedServer({}), nullptr);
}

TEST(LoginRoles, TheLastPlayedComesFirstAndTheRestByExperience) {
    const auto reply =
        json(R"({"players": [{"r": 1, "e": 20}, {"r": 2, "e": 90}, {"r": 3, "e": 5}, {"r": 4, "e": 50}]})");
    const auto order = [&reply](int lastRoleId) {
        std::vector<int> ids;
        for (const SobjRole& role : readRoles(reply, lastRoleId)) ids.push_back(role.id);
        return ids;
    };
    // Role 3 leads despite having the least experience. When the last role is unknown, as with 99,
    // the first of the reply leads and the others follow by experience: 90, 50, 5.
    EXPECT_THAT(order(3), ElementsAre(3, 2, 4, 1));
    EXPECT_THAT(order(99), ElementsAre(1, 2, 4, 3));
    EXPECT_EQ(readRoles(reply, 0).front().profession, -1);
    EXPECT_TRUE(readRoles(json("{}"), 0).empty());
}

}  // namespace
}  // namespace kx
