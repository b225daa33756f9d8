/*
 * Checks that a daily bounty goes through its steps in order and once each, and that a sweep which
 * is refused leaves the record untouched. Both tests post as a veteran and read the reply codes,
 * where 2000 means success.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using BountiesAndSweeps = ServerTest;

TEST_F(BountiesAndSweeps, ABountyIsDrawnOneAtATimeAndPaidOnlyOnce) {
    const auto player = play("veteran");
    const auto handle = [&](int type) { return post(player, "MissionDailyHandle", object({{"type", type}})).code; };
    // Type 4 is refused until a bounty has been received and type 3 has gone through, and refused
    // again once it has succeeded.
    EXPECT_EQ(handle(4), 1003);
    EXPECT_EQ(post(player, "MissionDailyReceive", object()).code, 2000);
    EXPECT_EQ(post(player, "MissionDailyReceive", object()).code, 1003);
    EXPECT_EQ(handle(4), 1003);
    EXPECT_EQ(handle(3), 2000);
    EXPECT_EQ(handle(3), 1003);
    EXPECT_EQ(handle(4), 2000);
    EXPECT_EQ(handle(4), 1003);
}

TEST_F(BountiesAndSweeps, ASweepThatCannotBeFinishedChangesNothing) {
    const auto player = play("veteran");
    EXPECT_EQ(post(player, "QuickBuy", json("{'id':'M140001','num':-5}")).code, 1001);
    EXPECT_EQ(post(player, "QuickBuy", json("{'id':'M140001','num':99}")).code, 2000);
    // Taken after the purchase, which does change the record, so that only the sweeps are judged.
    const auto before = record(player);
    EXPECT_EQ(post(player, "PveSweep", json("{'modeId':1,'mapId':100103,'count':1,'difficulty':1}")).code, 1003);
    EXPECT_EQ(post(player, "PveSweep", json("{'modeId':1,'mapId':100103,'count':99,'difficulty':0}")).code, 1020);
    EXPECT_EQ(post(player, "PveSweep", json("{'modeId':3,'mapId':110101,'count':4,'difficulty':0}")).code, 1074);
    EXPECT_EQ(record(player), before);
}

}  // namespace
}  // namespace server
