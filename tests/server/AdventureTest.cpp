/*
 * Plays fights, quests, city steps and chat through the server's requests and checks both the
 * reply codes and the sync, which carries what changed for the player. Fights take two requests:
 * enter opens one, finish reports its stars. Polling brings what happened meanwhile, such as other
 * players' steps, chat and refilled tries. Many checks build on the state left by the lines before
 * them, so their order matters.
 */
#include "server/features/Quests.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class Adventure : public ServerTest {
protected:
    // The last digit of a level is its difficulty and the rest its map: 1001010 is map 100101 at
    // difficulty 0. An inviteFriend of -1 goes in alone.
    Reply enter(const Player& player, int level, int mode = 1) {
        return post(
            player, "PveEnter",
            object({{"modeId", mode}, {"mapId", level / 10}, {"difficulty", level % 10}, {"inviteFriend", -1}}));
    }
    Reply finish(const Player& player, int stars) { return post(player, "PveAccount", object({{"score", stars}})); }
    Json::Value poll(const Player& player, int scene) {
        return post(player, "ChatServer/ReceiveMessage", object({{"scene", scene}})).sync;
    }
    /// How many of a sync's city packets are the player's.
    static int packetsOf(const Player& player, const Json::Value& sync) {
        // A sync without city packets counts as 0, since looking up a missing member of a const
        // value gives null, which has no entries.
        return static_cast<int>(std::count_if(sync["py"].begin(), sync["py"].end(), [&](const Json::Value& entry) {
            return cityPacketRole(entry["m"].asString()) == player.roleId;
        }));
    }
};

TEST_F(Adventure, AWinPaysOnceAndKeepsTheBestStars) {
    const auto player = play("newcomer");
    const auto before = record(player);
    const auto& area = tables.row("area", 100101);
    // No fight is open yet, so there is nothing to report.
    EXPECT_EQ(finish(player, 3).code, 1001);
    EXPECT_EQ(enter(player, 1001020).code, 1003);

    EXPECT_EQ(enter(player, 1001010).sync["pr"], before["pr"].asInt() - area["pveRest"].asInt());
    // No stars means a lost fight: it pays nothing, and the rest spent on entering is not given
    // back here.
    EXPECT_TRUE(finish(player, 0).sync.isNull());

    enter(player, 1001010);
    // Four stars are refused without closing the fight, so the report of two that follows still
    // wins it.
    EXPECT_EQ(finish(player, 4).code, 1001);
    const auto won = finish(player, 2);
    EXPECT_EQ(won.data["addItemData"][0]["coinChange"], area["coin"]);
    EXPECT_EQ(won.sync["c"], before["c"].asInt() + area["coin"].asInt());
    EXPECT_EQ(won.sync["psChange"]["100101"]["c"], 2);
    // A report sent again gets the first answer back, but with no sync: nothing is paid twice, and
    // the three stars claimed now are ignored.
    const auto repeated = finish(player, 3);
    EXPECT_EQ(repeated.data, won.data);
    EXPECT_TRUE(repeated.sync.isNull());

    enter(player, 1001010);
    finish(player, 1);
    // One star after two leaves the record at two.
    EXPECT_EQ(record(player)["ps"]["100101"]["c"], 2);
    EXPECT_EQ(enter(player, 1001011).code, 1003);
    controls->editRole(player.roleId, json("{'pr':0}"));
    EXPECT_EQ(enter(player, 1001010).code, 1020);
}

TEST_F(Adventure, TrialTriesRunOutAreBoughtAndComeBack) {
    const auto player = play("veteran");
    for (int n = 0; n < tables.rule("trialTries"); ++n) EXPECT_EQ(enter(player, 1101010, 3).code, 2000);
    EXPECT_EQ(enter(player, 1101010, 3).code, 1074);
    // With no tries left, a wrong mode still gets its own code and not the 1074 for used-up tries.
    EXPECT_EQ(enter(player, 1101010, 1).code, 1001);
    EXPECT_EQ(post(player, "BuyCount", json("{'type':4,'mapId':110101}")).sync["pssecChange"]["110101"]["l"], 1);
    controls->advance(24 * 3600);
    // The day's refill sets the tries to the rule's number; the bought one, still unused, is not
    // added on top.
    EXPECT_EQ(poll(player, -1)["pssecChange"]["110101"]["l"], tables.rule("trialTries"));
}

TEST_F(Adventure, AFriendFightsOnThePlayersSide) {
    const auto player = play("veteran");
    const auto invite = [&] {
        return post(player, "PveEnter", json("{'modeId':1,'mapId':100101,'inviteFriend':1001}"));
    };
    // The same invitation is refused or accepted depending on the friend list alone.
    controls->editRole(player.roleId, json("{'fri':[]}"));
    EXPECT_EQ(invite().code, 1003);
    controls->editRole(player.roleId, json("{'fri':[1001]}"));
    EXPECT_EQ(post(player, "GetAssistFightFriendsInfo").data["inviteFriend"][0]["r"], 1001);
    EXPECT_EQ(invite().data["array"][0]["gid"], 1);
}

TEST_F(Adventure, TheMainChainCanBePlayedToItsEndWithoutGrinding) {
    const auto player = play("newcomer");
    // Goes through the quests in table order, each paid before the next is accepted. Fights are
    // fought just as often as the steps ask, so the chain's own rewards must be enough to carry a
    // new player on.
    for (const auto& quest : tables.rows("quest")) {
        if (quest["type"] != 1) continue;
        SCOPED_TRACE(compactJson(quest));
        const auto id = object({{"missionId", quest["id"]}});
        // Before it is accepted a quest cannot be handed in, and after being paid it cannot be
        // accepted again.
        EXPECT_EQ(post(player, "MissionSubmit", id).code, 1003);
        ASSERT_EQ(post(player, "MissionReceive", id).code, 2000);
        for (int step = 0; step < quest["maxStep"].asInt(); ++step) {
            if (quest["cKey"] == "passPVEPoints") {
                const int level = quest["targetId"].asInt();
                // The mode has to match the area's type, or entering is refused.
                ASSERT_EQ(enter(player, level, tables.row("area", level / 10)["type"].asInt()).code, 2000);
                finish(player, 3);
            } else if (quest["cKey"] == "discoverSystem") {
                post(player, "MissionDiscover");
            } else {
                // Other deeds are raised directly as events on the role, without playing them out.
                syncAfter(player, [&](Role& role) { role.emit({quest["cKey"].asString()}); });
            }
        }
        const auto paid = post(player, "MissionSubmit", id);
        ASSERT_EQ(paid.code, 2000);
        EXPECT_EQ(paid.sync["addItem"]["expirenceChange"].asInt(), quest["expirence"].asInt());
        EXPECT_FALSE(paid.sync["pri"].isMember(quest["id"].asString()));
        EXPECT_EQ(post(player, "MissionReceive", id).code, 1003);
    }
    EXPECT_EQ(post(player, "ChangeScene", json("{'scene':4}")).code, 2000);
}

// The state counts the steps done: with three to do, a win turns 0 into 1, but 2 into
// kTaskFinished instead of 3. The event names its target as text, the quest as a number, and the
// two must still match.
TEST(Quests, OnlyTheRightDeedAdvancesAnAcceptedQuest) {
    const auto quest = json("{'cKey':'passPVEPoints','targetId':1001010,'maxStep':3}");
    const Event win{event::kMissionPassed, "1001010"};
    EXPECT_EQ(stateAfter(0, quest, win), 1);
    EXPECT_EQ(stateAfter(2, quest, win), kTaskFinished);
    EXPECT_EQ(stateAfter(kTaskOffered, quest, win), kTaskOffered);
    EXPECT_EQ(stateAfter(0, quest, {event::kMissionPassed, "1001011"}), 0);
    EXPECT_EQ(stateAfter(0, quest, {event::kItemUsed, "1001010"}), 0);
}

TEST_F(Adventure, StepsReachTheOthersInTheSameCityOnce) {
    const auto walker = play("newcomer", "walker");
    const auto near = play("newcomer", "near");
    const auto far = play("veteran", "far");
    EXPECT_EQ(post(near, "ChangeScene", json("{'scene':2}")).code, 1003);
    // Polling with scene 2 puts this player in another city, out of sight of the walker.
    poll(far, 2);

    // The packet bears the walker's id, so it is refused when near sends it.
    const auto step = object({{"scene", 1}, {"info", encodeCityPacket({.roleId = walker.roleId, .commands = {{}}})}});
    EXPECT_EQ(post(near, "ChatServer/UpdateMessage", step).code, 1001);
    EXPECT_EQ(packetsOf(walker, post(walker, "ChatServer/UpdateMessage", step).sync), 0);
    EXPECT_EQ(packetsOf(walker, poll(near, 1)), 1);
    // The first poll used the step up; it is not delivered a second time.
    EXPECT_EQ(packetsOf(walker, poll(near, 1)), 0);
    EXPECT_EQ(packetsOf(walker, poll(far, 2)), 0);
    // Role 1001 has sent nothing here, yet its packet is there on this later poll too.
    EXPECT_EQ(packetsOf({.roleId = 1001}, poll(near, 1)), 1);
    EXPECT_FALSE(poll(near, -1).isMember("py"));
}

TEST_F(Adventure, ChatComesOnlyWithThePollAndThePollAlwaysHasIt) {
    const auto player = play("newcomer");
    // The sender's own reply has no sync; the message waits for the next poll. Once fetched, the
    // list is empty but still present.
    EXPECT_TRUE(post(player, "ChatServer/ForwardMarquee", json("{'content':{'c':5,'m':'Hail','i':3}}")).sync.isNull());
    EXPECT_EQ(poll(player, -1)["ay"][0]["m"], "Hail");
    EXPECT_THAT(poll(player, -1)["ay"], IsJson("[]"));
}

}  // namespace
}  // namespace server
