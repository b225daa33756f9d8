/*
 * Covers fates from the hunt through the temporary bag and the fate bag to the worn slots, with
 * feeding on the way. Each test first writes the bags and the purse it needs into a veteran's
 * record, then posts the actions and compares the reply's changes with the stored lists. A '-1'
 * stands for an empty place.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class Fates : public ServerTest {
protected:
    // Overwrites each named member as a whole and leaves the others alone, so a test states only
    // what matters to it.
    void edit(const std::string& members) {
        const auto changes = json(members);
        syncAfter(player, [&](Role& role) {
            for (const auto& name : changes.getMemberNames()) role[name.c_str()] = changes[name];
        });
    }
    Reply ask(const std::string& action, const std::string& message) { return post(player, action, json(message)); }

    const Player player = play("veteran");
};

TEST_F(Fates, OneKeyHuntsUntilTheGoldOrTheRoomRunsOut) {
    // Gold for one hunt: 800 are spent, and the 100 left do not pay for another.
    edit("{'c':900,'fr':0}");
    EXPECT_EQ(ask("GetJewel", "{'type':1,'position':0}").sync["c"], 100);
    EXPECT_EQ(sizeOf(record(player)["tb"]), 1);
    edit("{'c':1000000}");
    // One fate is already in the bag and 17 more fill it, which makes 18 places. Each change is an
    // index followed by a fate, hence twice 17 entries.
    EXPECT_EQ(sizeOf(ask("GetJewel", "{'type':1,'position':0}").data["tempBagChange"]), 2 * 17);
}

TEST_F(Fates, WhatDoesNotFitTheFateBagStaysBehind) {
    // Two places with one of them empty, so only the first of the three waiting fates can move.
    edit("{'jebl':2,'jeb':['-1','F101_0_0'],'tb':['F201_0','F202_0','F203_0']}");
    const auto reply = ask("PickUpJewel", "{'type':1,'position':0}");
    EXPECT_EQ(reply.code, 2005);
    EXPECT_THAT(reply.data["tempBagChange"], IsJson("[0,'-1']"));
    EXPECT_THAT(record(player)["tb"], IsJson("['F202_0','F203_0']"));
}

TEST_F(Fates, FeedingSparesLockedFatesAndStopsAtTheTop) {
    // The last part of a fate marks its lock, so F102 is spared. F103 and F104 raise the worn fate
    // from 11240 to 11305, where it needs no more, and F105 is left over.
    edit("{'je':['F101_11240_0'],'jeb':['F102_0_1','F103_0_0','F104_5_0','F105_0_0']}");
    const auto reply = ask("UpgradeJewel", "{'index':0,'type':1,'flag':1}");
    EXPECT_THAT(reply.data["jewelChange"], IsJson("[0,'F101_11305_0']"));
    EXPECT_THAT(reply.sync["jeb"], IsJson("['F102_0_1','-1','-1','F105_0_0']"));
    EXPECT_EQ(ask("FillInJewel", "{'index':0,'position':3}").sync["jeb"][3], "F101_11305_0");
}

TEST_F(Fates, RefusalsChangeNothing) {
    // One record serves all the cases: an empty purse, a bag of one place filled by a locked fate,
    // and a second worn fate far past the top.
    edit("{'c':0,'m':0,'fr':0,'je':['F101_0_0','F101_99999_0'],'jebl':1,'jeb':['F102_0_1'],'tb':['F201_0']}");
    const auto before = record(player);
    const std::tuple<const char*, const char*, Code> cases[]{
        {"GetJewel", "{'type':0,'position':0}", Code::NeedsGold},
        {"GetJewel", "{'type':0,'position':3}", Code::NotAllowed},
        {"GetJewel", "{'type':2,'position':0}", Code::NeedsDiamonds},
        {"PickUpJewel", "{'type':0,'position':0}", Code::BagFull},
        {"SellJewel", "{'type':0,'position':1}", Code::NotFound},
        {"FillInJewel", "{'index':0,'position':-1}", Code::NotFound},
        {"UpgradeJewel", "{'index':0,'type':0,'flag':0}", Code::FateLocked},
        {"UpgradeJewel", "{'index':1,'type':0,'flag':0}", Code::FateAtTopLevel},
        {"LockJewel", "{'index':7}", Code::NotFound},
    };
    for (const auto& [action, message, code] : cases)
        EXPECT_EQ(ask(action, message).code, static_cast<int>(code)) << action << message;
    EXPECT_TRUE(same(record(player), before));
}

}  // namespace
}  // namespace server
