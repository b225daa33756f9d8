/*
 * Posts bag requests for a logged-in fixture role: materials are used and sold, and magic stones
 * are filled in and traded for a rank. Each test compares the reply's code or its sync, which
 * tells what changed, with the role's stored record. Amounts build up from one post to the next,
 * so the posts have to stay in order.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Bag = ServerTest;

TEST_F(Bag, ItemsPayByTheirTables) {
    const auto player = play("veteran");
    const int gold = record(player)["c"].asInt();
    // All three sums count from the gold read at the start: the uses add 5000 and then 95000, and
    // the sale adds 1200, which is 400 for each of the three.
    EXPECT_EQ(post(player, "UseMaterial", json("{'materialId':'M120602','type':0}")).sync["c"], gold + 5000);
    EXPECT_EQ(post(player, "UseMaterial", json("{'materialId':'M120602','type':1}")).sync["c"], gold + 100000);
    EXPECT_EQ(post(player, "SellMaterial", json("{'materialId':'M110002','num':3}")).sync["c"], gold + 101200);
    // The veteran starts with 20 of this material, so 17 are left after the sale.
    EXPECT_EQ(record(player)["ma"]["M110002"], 17);

    const auto made = post(player, "UseMaterial", json("{'materialId':'M170002','type':0}"));
    EXPECT_THAT(made.sync["removeMaterials"], IsJson("['M170002',10]"));
    // The reply names the new piece by its number, which is also its key in the stored bag.
    EXPECT_EQ(record(player)["eqs"][made.data["equip"][0].asString()]["id"], "E14030001");
}

TEST_F(Bag, RefusalsChangeNothing) {
    const auto player = play("newcomer");
    syncAfter(player, [](Role& role) {
        // Amounts sit just short of what a case asks: nine of M170001 where a use takes ten, and
        // two of M110001 where three are to be sold.
        grant(role, {{"M150002", 1}, {"M170001", 9}, {"M131001", 1}, {"M120604", 1}, {"M110001", 2}});
    });
    // Taken after the grant, so that the grant itself does not count as a change.
    const auto before = record(player);
    const std::tuple<const char*, const char*, Code> cases[]{
        {"UseMaterial", "{'materialId':'M150002','type':0}", Code::NeedsLevel},
        {"UseMaterial", "{'materialId':'M150001','type':1}", Code::NeedsMaterials},
        {"UseMaterial", "{'materialId':'M170001','type':0}", Code::NeedsMaterials},
        {"UseMaterial", "{'materialId':'M131001','type':0}", Code::NotAllowed},
        {"UseMaterial", "{'materialId':'M120604','type':0}", Code::NotAllowed},
        {"SellMaterial", "{'materialId':'M150002','num':1}", Code::NotAllowed},
        {"SellMaterial", "{'materialId':'M110001','num':3}", Code::NeedsMaterials},
        {"SellMaterial", "{'materialId':'M110001','num':-1}", Code::BadRequest},
        {"FillInAllMagicStone", "{}", Code::NeedsMaterials},
        {"RankAdvanced", "{}", Code::NeedsMaterials},
    };
    for (const auto& [action, message, code] : cases)
        EXPECT_EQ(post(player, action, json(message)).code, static_cast<int>(code)) << action << message;
    EXPECT_TRUE(same(record(player), before));
}

TEST_F(Bag, EightStonesEarnARankUpToTheLast) {
    const auto player = play("veteran");
    post(player, "FillInAllMagicStone", object());
    const auto advanced = post(player, "RankAdvanced", object()).sync;
    EXPECT_EQ(advanced["rank"], 4);
    EXPECT_THAT(advanced["ms"], IsJson("['','','','','','','','']"));

    syncAfter(player, [](Role& role) {
        // Stones are numbered from 1, M134001 to M134008, while the stored list counts from 0, so
        // the eighth stone is looked for at index 7.
        for (int slot = 1; slot <= 8; ++slot) grant(role, "M13400" + std::to_string(slot));
    });
    post(player, "FillInAllMagicStone", object());
    EXPECT_EQ(post(player, "RankAdvanced", object()).code, static_cast<int>(Code::HighestRank));
    // The refusal at the highest rank must leave the stones in their slots.
    EXPECT_EQ(record(player)["ms"][7], "M134008");
}

}  // namespace
}  // namespace server
