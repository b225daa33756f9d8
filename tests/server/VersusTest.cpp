/*
 * Plays the fight-a-rival modes through the server's posts, one player at a time, and judges by
 * reply codes and the gold in "c". Charts are fetched first and controls->advance moves the clock,
 * so no test waits in real time.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using VersusTest = ServerTest;

TEST_F(VersusTest, AnArenaResultCountsOnceAndOnlyAgainstTheRivalWhoWasFought) {
    const Player player = play("veteran");
    const auto win = json("{'flag':1,'rid':1008}");
    post(player, "GetNearCharts");
    EXPECT_NE(post(player, "ArenaAccount", win).code, 2000);
    EXPECT_EQ(post(player, "ArenaEnter", json("{'rid':1001}")).code, 1003);

    ASSERT_EQ(post(player, "ArenaEnter", json("{'rid':1008}")).code, 2000);
    // A result for another rival is refused without using up the fight, so the win below still
    // counts.
    EXPECT_EQ(post(player, "ArenaAccount", json("{'flag':1,'rid':1001}")).code, 1003);
    const int gold = post(player, "ArenaAccount", win).sync["c"].asInt();
    EXPECT_EQ(post(player, "ArenaAccount", win).code, 2000);
    EXPECT_EQ(record(player)["c"].asInt(), gold);
}

TEST_F(VersusTest, TheRankHeldAtMidnightIsPaidOnce) {
    const Player player = play("veteran");
    post(player, "GetNearCharts");
    EXPECT_EQ(post(player, "ChartReward").code, 1004);
    const int gold = record(player)["c"].asInt();
    // Exactly a day crosses one midnight, whatever the starting hour.
    controls->advance(24 * 3600);
    EXPECT_EQ(post(player, "ChartReward").sync["c"].asInt(), gold + 5000);
    EXPECT_EQ(post(player, "ChartReward").code, 1004);
}

TEST_F(VersusTest, LadderAttemptsRunOutAndComeBackOneAnHour) {
    const Player player = play("veteran");
    const auto free = json("{'type':0}");
    const auto ladder = json("{'modeId':6}");
    // No opponent has been matched yet, so entry is refused; the loop matches before each attempt.
    EXPECT_EQ(post(player, "PveEnter", ladder).code, 1003);
    for (int attempt = 0; attempt < tables.rule("ladderAttempts"); ++attempt) {
        post(player, "MatchingLadder", free);
        ASSERT_EQ(post(player, "PveEnter", ladder).code, 2000);
    }
    EXPECT_EQ(post(player, "MatchingLadder", free).code, 1074);
    controls->advance(2 * 3600);
    EXPECT_EQ(post(player, "GetLadderRank").sync["lac"].asInt(), 2);
}

}  // namespace
}  // namespace server
