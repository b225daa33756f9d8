#include <set>

#include "tests/server/ServerTest.h"

namespace server {
namespace {

class Guides : public ServerTest {
protected:
    Reply enter(const Player& player, int level) {
        return post(player, "PveEnter",
                    object({{"modeId", 1}, {"mapId", level / 10}, {"difficulty", level % 10}, {"inviteFriend", -1}}));
    }
    /// The guides that the modules opened by this sync start, as the client starts them at once.
    std::vector<int> moduleGuides(const Json::Value& sync) {
        std::vector<int> guides;
        const auto& opened = sync["modularChange"];
        for (Json::ArrayIndex pair = 0; pair + 1 < opened.size(); pair += 2) {
            const auto* row = tables.find("serverModules", opened[pair]);
            if (row && row->isMember("guide")) guides.push_back((*row)["guide"].asInt());
        }
        return guides;
    }
};

// Plays the story as a newcomer and its client would: each guide that a win starts is run on the way back into the
// city, before the player talks to an NPC again, whose words a waiting guide would hold back.
TEST_F(Guides, TheStoryStartsEachGuideOnceAndNeverTwoAtATime) {
    const auto player = play("newcomer");
    std::set<int> started;
    const auto run = [&](int guide) {
        EXPECT_TRUE(started.insert(guide).second) << "guide " << guide << " again";
        EXPECT_EQ(post(player, "UpdateNewBieStep", object({{"index", 1}})).sync["nbt"], 1);
    };
    for (const auto& quest : tables.rows("quest")) {
        if (quest["type"] != 1) continue;
        SCOPED_TRACE(compactJson(quest["id"]));
        const auto id = object({{"missionId", quest["id"]}});
        const auto cues = [&](const char* cue) { return std::ranges::count(quest["guideCues"], Json::Value(cue)); };

        const auto accepted = post(player, "MissionReceive", id).sync;
        EXPECT_EQ(accepted.isMember("rnbsmi"), cues("rnbsmi") > 0);
        EXPECT_FALSE(accepted.isMember("nbt"));
        EXPECT_FALSE(accepted.isMember("cnbsmi"));
        for (int step = 0; step < quest["maxStep"].asInt(); ++step) {
            if (quest["cKey"] != "passPVEPoints") {
                post(player, "MissionDiscover");
                continue;
            }
            ASSERT_EQ(enter(player, quest["targetId"].asInt()).code, 2000);
            const auto won = post(player, "PveAccount", object({{"score", 3}})).sync;
            const bool last = step + 1 == quest["maxStep"].asInt();
            EXPECT_TRUE(moduleGuides(won).empty());
            if (last && quest.isMember("guide")) {
                EXPECT_EQ(won["nbt"], quest["guide"]);
                run(quest["guide"].asInt());
            } else {
                EXPECT_FALSE(won.isMember("nbt"));
            }
            EXPECT_EQ(won["cnbsmi"], last && cues("cnbsmi") ? quest["id"] : Json::Value());
            if (won.isMember("cnbsmi")) {
                EXPECT_FALSE(quest.isMember("guide"));
                run(quest["id"].asInt());  // The client chooses the guide and stores it.
            }
        }
        const auto paid = post(player, "MissionSubmit", id);
        ASSERT_EQ(paid.code, 2000);
        const auto guides = moduleGuides(paid.sync);
        ASSERT_LE(guides.size(), 1U);
        EXPECT_EQ(paid.sync["nbt"], guides.empty() ? Json::Value() : Json::Value(guides.front()));
        for (const int guide : guides) run(guide);
    }
    EXPECT_GE(started.size(), 10U);
}

TEST_F(Guides, OnlyTheCuedMomentsOfAQuestAreTold) {
    const auto player = play("newcomer");
    controls->editRole(player.roleId, json("{'pri':{'10010':null}}"));
    EXPECT_EQ(post(player, "UpdateNewBieStep", json("{'index':1}")).sync["nnbsmi"], 10010);
    EXPECT_FALSE(post(player, "MissionReceive", json("{'missionId':10010}")).sync.isMember("rnbsmi"));
    const auto handedIn = post(player, "MissionSubmit", json("{'missionId':10010}")).sync;
    EXPECT_EQ(handedIn["pri"]["10020"]["s"], -1);
    EXPECT_FALSE(handedIn.isMember("nnbsmi"));  // 10020 is cued at its win alone.
    EXPECT_FALSE(handedIn.isMember("cnbsmi"));
}

}  // namespace
}  // namespace server
