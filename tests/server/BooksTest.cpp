/*
 * Checks how changes to a role are recorded and told to its client, from the sync worked out
 * between two records to rewards, charges, fighter strength, opened modules and stamina. Apart
 * from the first test, which compares plain JSON, the tests log in a fixture role, change it by an
 * edit or a post, and hold the result against the record. Tests about time move the server's clock
 * through the controls, and each advance adds to those before it. Many prices and limits are read
 * from the tables, so the expectations follow the data.
 */
#include "server/Fighter.h"
#include "server/Sync.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Books = ServerTest;

// Most change lists are flat and alternate a key or index with its value: A going from 3 to 5 and
// a new C of 2 give ['A',2,'C',2]. A removed skill is named by its key alone. Some changes bring
// more than themselves: a new 'vipl' carries the unchanged 've' along, and two emptied stone slots
// send the whole list.
TEST(Sync, SaysWhatChangedInTheFormTheClientReads) {
    // Mail is reported by its index before the removal: mail 11 at 0 becomes -1, mail 12 is told
    // at 1 although it ends up at 0, and the new mail 13 follows at 2. A day count that has
    // vanished is sent as 0, so that the client does not keep the old one.
    const std::array<const char*, 3> cases[] = {
        {"{'c':1,'m':2,'s':1}", "{'c':5,'m':2,'s':2}", "{'c':5}"},
        {"{'vipl':0,'ve':9}", "{'vipl':1,'ve':9}", "{'vipl':1,'ve':9}"},
        {"{'ma':{'A':3,'B':1}}", "{'ma':{'A':5,'C':2}}", "{'addMaterials':['A',2,'C',2],'removeMaterials':['B',1]}"},
        {"{'ss':{'1':{'e':0},'2':{'e':0}}}", "{'ss':{'1':{'e':9},'3':{'e':0}}}",
         "{'skillsChange':[1,{'e':9}],'addSkills':[3,{'e':0}],'removeSkills':[2]}"},
        {"{'ea':[0,4,0]}", "{'ea':[0,4,7]}", "{'earrayChange':[2,7]}"},
        {"{'ms':['','']}", "{'ms':['','X']}", "{'magicStoneChange':[1,'X']}"},
        {"{'ms':['X','Y']}", "{'ms':['','']}", "{'ms':['','']}"},
        {"{'ps':{'1':{'s':1}}}", "{'ps':{'1':{'s':1},'2':{'s':0}}}", "{'psChange':{'2':{'s':0}}}"},
        {"{'sb':{'day':{'4':2}}}", "{'sb':{'day':{}}}", "{'sb':{'day':{'4':0}}}"},
        {"{'ml':[{'id':11,'stat':0},{'id':12,'stat':0}],'mli':{}}",
         "{'ml':[{'id':12,'stat':1},{'id':13,'stat':0}],'mli':{'13':{'source':'x'}}}",
         "{'mailChange':[0,-1,1,{'id':12,'stat':1},2,{'id':13,'stat':0}],'mailInfoChange':{'13':{'source':'x'}}}"},
    };
    for (const auto& [before, after, sync] : cases) EXPECT_THAT(syncBetween(json(before), json(after)), IsJson(sync));
}

TEST_F(Books, ARewardIsSyncedAndListedOnce) {
    const auto player = play("newcomer");
    const int gold = record(player)["c"].asInt();
    const auto sync = syncAfter(player, [](Role& role) {
        // Gold appears twice on purpose: 40 and 2 have to reach the client as one sum of 42.
        reward(role, {{kGold, 40}, {"M120604", 2}, {"C1100010"}, {kGold, 2}});
    });
    EXPECT_EQ(sync["c"], gold + 42);
    EXPECT_THAT(sync["addMaterials"], IsJson("['M120604',2]"));
    // The list alternates number and card, so index 1 is the card itself. The reward names
    // C1100010, but the card is owned and listed as C1100011.
    EXPECT_EQ(sync["addSkills"][1]["id"], "C1100011");
    EXPECT_THAT(sync["addItem"], IsJson("{'coinChange':42,'M120604':2,'C1100011':1}"));
    // The edit's sync has already told everything, so the next reply has nothing left to say.
    EXPECT_TRUE(post(player, "GetRoleInfo").sync.isNull());
}

TEST_F(Books, ARefusalUndoesTheChargesBeforeIt) {
    const auto player = play("newcomer");
    const auto before = record(player);
    // In the first list one M120604 can be paid and 99 of M120605 cannot, so the refusal comes
    // after a charge that has to be taken back. The other two lists are malformed.
    for (const auto& [costs, code] :
         {std::pair{"['M120604',1,'M120605',99]", 1016}, {"['M120604',-5]", 1001}, {"[{},1]", 1001}}) {
        const auto reply = post(player, "PveCostMaterial", object({{"type", 2}, {"costMaterial", json(costs)}}));
        EXPECT_EQ(reply.code, code) << costs;
        EXPECT_TRUE(reply.sync.isNull());
    }
    EXPECT_EQ(record(player), before);
    EXPECT_THAT(
        post(player, "PveCostMaterial", json("{'type':2,'costMaterial':['M120604',1]}")).sync["removeMaterials"],
        IsJson("['M120604',1]"));
    // Type 1 is paid in diamonds at the configured price. The earlier balance still holds, because
    // the type 2 payment took materials only.
    EXPECT_EQ(post(player, "PveCostMaterial", json("{'type':1,'costMaterial':[]}")).sync["m"],
              before["m"].asInt() - tables.config("reviveCoinPrice").asInt());
}

TEST_F(Books, TheVeteranHasEverythingAndNoGuide) {
    const auto veteran = record(play("veteran"));
    EXPECT_EQ(veteran["nbt"], 0);
    for (const auto& icon : tables.rows("MainIcon")) EXPECT_EQ(veteran["up"][icon["modularId"].asInt()], 1) << icon;
    for (const char* bag : {"ma", "eqs", "ss", "jeb", "fh", "ps", "pssec", "psth", "pri"})
        EXPECT_FALSE(veteran[bag].empty()) << bag;
    EXPECT_GE(veteran["el"].asInt(), 0);
    EXPECT_GE(veteran["ja"].asInt(), 0);
}

TEST_F(Books, AFighterIsAsStrongAsWhatItWears) {
    const auto player = play("veteran");
    Json::Value dressed;
    Json::Value bare;
    // Both fighters are built within one edit, before and after undressing, so nothing but the
    // worn pieces and the card differs between them.
    const auto sync = syncAfter(player, [&](Role& role) {
        dressed = fighterObject(role, Camp::Right);
        role[key::kWornEquips] = filledArray(8, 0);
        role[key::kCardSlots][1] = 0;
        bare = fighterObject(role, Camp::Right);
    });
    EXPECT_GT(dressed["at"].asInt(), bare["at"].asInt());
    EXPECT_GT(bare["bl"].asInt(), 0);
    EXPECT_EQ(sizeOf(bare["sku"]), 10);
    // An emptied card slot stays in the list as null, so the other skills keep their positions and
    // the length stays 10.
    EXPECT_TRUE(bare["sku"][1].isNull());
    EXPECT_TRUE(sync.isMember("sw"));
}

TEST_F(Books, ALevelOpensItsModulesAndTheirGuide) {
    const auto player = play("newcomer");
    // Goes from module 35 to the level that opens it, and from there to the experience of that
    // level, so the grant reaches exactly what the module needs.
    const auto& level = tables.row("level", tables.row("serverModules", 35)["level"], "level");
    const auto sync = syncAfter(player, [&](Role& role) { grant(role, kExperience, level["expirence"].asInt()); });
    EXPECT_TRUE(contains(sync["modularChange"], 35)) << sync;
    EXPECT_EQ(sync["nbt"], 4);
}

TEST_F(Books, StaminaReturnsPointByPointUpToTheLimit) {
    const auto player = play("newcomer");
    const int full = record(player)["pr"].asInt();
    const int period = tables.rule("staminaSeconds");
    controls->advance(10 * period);  // Time spent full earns nothing.
    syncAfter(player, [](Role& role) { charge(role, kStamina, 5); });
    // The advances add up. With a period p, nothing has returned at p-1, one point at 2p-1 and two
    // at 2p, which shows that the seconds left over after a point are kept. Twenty more periods
    // would give more than the three points still missing, so the limit is tested too.
    for (const auto& [seconds, missing] : {std::pair{period - 1, 5}, {period, 4}, {1, 3}, {20 * period, 0}}) {
        controls->advance(seconds);
        EXPECT_EQ(record(player)["pr"], full - missing);
    }
}

TEST_F(Books, FreeRestIsGivenOnceInItsHour) {
    const auto player = play("newcomer");
    const auto claim = [&] { return post(player, "PveFreeRestGive", object({{"pid", player.roleId}})); };
    // The subtraction counts on a clock that starts at ten o'clock, so this stops one second
    // before the rest hour begins. The two seconds added below then land just inside it.
    controls->advance((tables.config("restTime")[0].asInt() - 10) * 3600 - 1);
    EXPECT_EQ(claim().code, 1003);
    controls->advance(2);
    EXPECT_EQ(claim().sync["pfr"], tables.rule("freeRestStamina"));
    EXPECT_EQ(claim().code, 1004);
    controls->advance(24 * 3600);
    EXPECT_EQ(claim().code, 2000);
}

TEST_F(Books, StaminaPurchasesAreLimitedByTheDay) {
    const auto player = play("veteran");
    const auto before = record(player);
    const auto buy = [&] { return post(player, "BuyCount", json("{'type':2,'mapId':0}")); };
    const auto sync = buy().sync;
    EXPECT_EQ(sync["m"], before["m"].asInt() - tables.row("buy", 1, "time")["restMoney"].asInt());
    EXPECT_EQ(sync["pr"], before["pr"].asInt() + tables.config("buyRest").asInt());
    // Starts at 1 because one purchase has already been made above. With a limit of 3, the loop
    // buys twice more and the next purchase is refused.
    for (int n = 1; n < tables.row("vipEx", before["vipl"], "level")["buyRest"].asInt(); ++n)
        EXPECT_EQ(buy().code, 2000);
    EXPECT_EQ(buy().code, 1010);

    controls->advance(24 * 3600);
    controls->editRole(player.roleId, json("{'m':0}"));
    EXPECT_EQ(buy().code, 1012);
    // The new day has cleared the count, and a purchase refused for lack of diamonds must not add
    // to it.
    EXPECT_EQ(record(player)["rbc"], 0);
}

}  // namespace
}  // namespace server
