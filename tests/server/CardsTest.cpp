/*
 * Covers skill cards: wearing them in slots, drawing them for free or for a price, and composing
 * materials until the gold runs out. Cards are given straight to the role by an edit, while
 * wearing, drawing and composing go through posts as a client would send them. Prices come from
 * the tables where the test does not set the gold itself.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class Cards : public ServerTest {
protected:
    // Adds the card inside an edit and hands back the number it is owned under, which is what the
    // wear requests expect instead of the code.
    int give(const Player& player, const std::string& code) {
        int number = 0;
        syncAfter(player, [&](Role& role) { number = addOwned(role, Owned::Card, code); });
        return number;
    }
    int wear(const Player& player, int card, int slot) {
        return post(player, "SkillChange", object({{"sid", card}, {"index", slot}})).code;
    }
    Reply draw(const Player& player, int type, int isCost) {
        return post(player, "SkillExtract", object({{"type", type}, {"isCost", isCost}}));
    }
};

TEST_F(Cards, ASlotTakesOnlyWhatFitsAndAWornCardChangesPlaces) {
    const auto player = play("newcomer");
    const auto before = record(player)["su"];
    // Kept for the whole test: the same card is refused in two slots first and then worn, so those
    // refusals are due to the slot and not to the card.
    const int uppercut = give(player, "C1100020");
    EXPECT_EQ(wear(player, 999, 1), 1002);
    EXPECT_EQ(wear(player, uppercut, 2), 1003) << "shut";
    EXPECT_EQ(wear(player, uppercut, 5), 1003) << "an assist slot";
    EXPECT_EQ(wear(player, give(player, "C1100022"), 1), 1003) << "another profession's";
    EXPECT_EQ(wear(player, give(player, "C1200010"), 1), 1031) << "the skill of slot 0";
    EXPECT_EQ(record(player)["su"], before);

    EXPECT_EQ(wear(player, uppercut, 1), 2000);
    EXPECT_EQ(wear(player, uppercut, 0), 2000);
    EXPECT_EQ(record(player)["su"][0], uppercut);
    // Moving the worn card from slot 1 to slot 0 swaps the two, so the card that was in slot 0 is
    // now in slot 1.
    EXPECT_EQ(record(player)["su"][1], before[0]);
}

TEST_F(Cards, ADrawIsFreeOnceAndThenPricedByTheTable) {
    const auto player = play("newcomer");
    const auto before = record(player);
    EXPECT_EQ(draw(player, 1, 0).code, 2000);
    EXPECT_EQ(draw(player, 1, 0).code, 1003);
    EXPECT_EQ(draw(player, 3, 0).code, 1003);
    draw(player, 1, 1);
    // The free draw cost nothing. The two paid draws take the prices of rows 1 and 2, and this
    // sync shows the gold after both.
    EXPECT_EQ(draw(player, 1, 1).sync["c"], before["c"].asInt() - tables.row("cardShop", 1)["coin"].asInt() -
                                                tables.row("cardShop", 2)["coin"].asInt());

    const auto ten = draw(player, 3, 1);
    EXPECT_EQ(ten.data["skills"].size() + ten.data["equip"].size(), 10u);
    // The reply lists cards by number, and the last of them is the one that must have a color of
    // at least 4.
    const auto promised = record(player)["ss"][ten.data["skills"][sizeOf(ten.data["skills"]) - 1].asString()];
    EXPECT_GE(tables.row("card", promised["id"])["color"].asInt(), 4);
    EXPECT_EQ(record(player)["m"], before["m"]);
    EXPECT_EQ(draw(player, 3, 1).code, 1012);
}

TEST_F(Cards, AGuidedDrawGivesWhatTheNextGuideNeeds) {
    const auto player = play("newcomer");
    syncAfter(player, [](Role& role) { role["nbt"] = 4; });
    const auto drawn = draw(player, 2, 0).data["skills"];
    ASSERT_EQ(drawn.size(), 1u);
    // Slot 5 refused an ordinary skill card in the first test, so success here shows that the
    // guided draw gave an assist card.
    EXPECT_EQ(wear(player, drawn[0].asInt(), 5), 2000);
}

TEST_F(Cards, ComposingAllStopsWhereTheGoldEnds) {
    const auto player = play("newcomer");
    syncAfter(player, [](Role& role) {
        grant(role, "M110001", 10);
        role["c"] = 700;
    });
    const auto all = json("{'materialId':'M110001','type':0}");
    // Gold falls from 700 to 100 while ten stones become four and two better ones appear, so each
    // composition takes three stones and 300 gold. The stones would do for a third, but the gold
    // does not.
    EXPECT_EQ(post(player, "Composite", all).sync["c"], 100);
    EXPECT_EQ(post(player, "Composite", all).code, 1024);
    EXPECT_EQ(record(player)["ma"]["M110001"], 4);
    EXPECT_EQ(record(player)["ma"]["M110002"], 2);
    EXPECT_EQ(post(player, "Composite", json("{'materialId':'M120604','type':1}")).code, 1003);
}

}  // namespace
}  // namespace server
