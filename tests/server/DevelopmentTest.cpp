/*
 * Covers the growth of what a role owns: equipment and cards that are fed, evolved, sold or
 * decomposed, the spirit's training and the weapon's stages. The helpers post for one newcomer,
 * and the last two tests log in a veteran of their own. Items are given by edits and then
 * addressed by the number they received. Gold is read just before the steps that change it, so the
 * order of the posts matters to the sums.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class Development : public ServerTest {
protected:
    // Codes that start with C are added as cards and others as equipment. The returned number is
    // what the posts below refer to.
    int give(const std::string& code) {
        int number = 0;
        syncAfter(player,
                  [&](Role& role) { number = addOwned(role, code[0] == 'C' ? Owned::Card : Owned::Equip, code); });
        return number;
    }
    // Sends the target under both "sid" and "number", so that one helper serves the card actions
    // and the equipment actions alike.
    Reply feed(const char* action, int number, std::initializer_list<Json::Value> fodder) {
        return post(player, action, object({{"sid", number}, {"number", number}, {"array", array(fodder)}}));
    }
    Reply ask(const char* action, int number) { return post(player, action, object({{"number", number}})); }
    Reply change(const char* type, int number) {
        return post(player, "ChangeEquip", object({{"type", type}, {"number", number}}));
    }
    Json::Value piece(int number) { return record(player)["eqs"][std::to_string(number)]; }

    // GoogleTest builds a new fixture object for each test, so every test begins with its own
    // untouched newcomer.
    const Player player = play("newcomer");
};

TEST_F(Development, APieceIsFedToItsLimitAndEvolvesUnderItsNumber) {
    const int sword = give("E11010001");
    const int gold = record(player)["c"].asInt();
    // Worn before it is fed, so that the last line can show that the slot still points to it after
    // it has evolved.
    change("on", sword);
    EXPECT_EQ(feed("StrengthEquip", sword, {give("E11010001")}).sync["c"], gold - 400);
    // The sums are cumulative: strengthening cost 400 and this upgrade costs 2700 more.
    EXPECT_EQ(feed("UpgradeEquip", sword, {give("E13000001")}).sync["c"], gold - 400 - 2700);
    EXPECT_THAT(piece(sword), IsJson("{'id':'E11010001','e':1320,'s':1}"));
    // The piece is at its limit with an 'e' of 1320, so further food is refused instead of being
    // wasted.
    EXPECT_EQ(feed("UpgradeEquip", sword, {give("E11000001")}).code, int(Code::NotAllowed));

    EXPECT_EQ(ask("AdvancedEquip", sword).code, int(Code::NeedsMaterials));
    // Grants exactly what the evolution takes, as the removal below shows.
    syncAfter(player, [](Role& role) { grant(role, {{"M110001", 2}, {"M110011", 5}}); });
    EXPECT_THAT(ask("AdvancedEquip", sword).sync["removeMaterials"], IsJson("['M110001',2,'M110011',5]"));
    // Evolving changes the id under the same number. Of the 1320 in 'e' 240 are left, and 's'
    // stays at 1.
    EXPECT_THAT(piece(sword), IsJson("{'id':'E12010001','e':240,'s':1}"));
    EXPECT_EQ(record(player)["ea"][0], sword);
}

TEST_F(Development, ARefusalCostsNothing) {
    const int card = give("C1100011");
    const int food = give("C4100019");
    const int assist = give("C2100019");
    const int costly = give("C4500019");
    const int worn = record(player)["su"][0].asInt();
    const int feedPiece = give("E11000001");
    // Too little gold for the costly food, so that case fails on its price and not on its kind.
    syncAfter(player, [](Role& role) { role[key::kGold] = 2000; });
    const auto before = record(player);

    // The posts are sent while this list is built, in the order written, so all replies are in
    // before the first is checked.
    const std::pair<Reply, Code> cases[] = {
        {feed("SkillUpgrade", card, {}), Code::BadRequest},
        {feed("SkillUpgrade", card, {food, food}), Code::BadRequest},
        {feed("SkillUpgrade", card, {food, card}), Code::NotAllowed},
        {feed("SkillUpgrade", card, {food, worn}), Code::NotAllowed},
        {feed("SkillUpgrade", card, {food, assist}), Code::NotAllowed},
        {feed("SkillUpgrade", card, {food, 999}), Code::NotFound},
        {feed("SkillUpgrade", card, {costly}), Code::NeedsGold},
        {feed("SkillStrength", card, {food}), Code::NotAllowed},
        {ask("SkillAdvanced", card), Code::NotAllowed},
        {ask("SkillSell", worn), Code::NotAllowed},
        {change("on", feedPiece), Code::NotAllowed},
    };
    for (int index = 0; const auto& [reply, code] : cases) EXPECT_EQ(reply.code, int(code)) << "case " << index++;
    EXPECT_EQ(record(player), before);
}

TEST_F(Development, OnlyAPieceThatIsNotWornIsSoldOrDecomposed) {
    const int first = give("E11010001");
    const int second = give("E12010001");
    change("on", first);
    EXPECT_EQ(ask("SellEquip", first).code, int(Code::NotAllowed));
    // Only the first piece is worn at this point, so the second cannot be taken off.
    EXPECT_EQ(change("off", second).code, int(Code::NotAllowed));

    // Both pieces go in the same slot, so wearing the second frees the first for sale.
    change("on", second);
    const int gold = record(player)["c"].asInt();
    EXPECT_EQ(ask("SellEquip", first).sync["c"], gold + 120);
    change("off", second);
    EXPECT_THAT(post(player, "DecomposeEquip", object({{"index", second}})).sync["addItem"], IsJson("{'M110011':4}"));
    EXPECT_TRUE(piece(second).isNull());
}

TEST_F(Development, TheSpiritRestsAfterTrainingWithPrestigeUntilTheWaitEndsOrIsBoughtOff) {
    const Player veteran = play("veteran", "trainer");
    // Starts from no spirit experience and ample prestige, so that the refusals below come from
    // the wait and not from a lack of either.
    syncAfter(veteran, [](Role& role) {
        role[key::kSpiritExperience] = 0;
        role[key::kPrestige] = 5000;
    });
    const auto train = [&](int type) { return post(veteran, "JinDevelop", object({{"type", type}})); };
    const Reply first = train(0);
    // An assertion, because the rest of the test builds on the wait that this training starts.
    ASSERT_EQ(first.code, 2000);
    const int restEnds = first.sync["ndt"].asInt();
    EXPECT_GT(restEnds, 0);
    EXPECT_EQ(train(0).code, int(Code::NotAllowed));
    // Type 1 is not held back by the wait that stops type 0.
    EXPECT_EQ(train(1).code, 2000);

    controls->advance(61);  // 539 s left: nine minutes begun, at one diamond each.
    const int diamonds = record(veteran)["m"].asInt();
    const Reply paid = post(veteran, "ClearDevelopTime");
    EXPECT_EQ(paid.sync["m"], diamonds - 9);
    EXPECT_EQ(paid.sync["ndt"], 0);
    EXPECT_EQ(post(veteran, "ClearDevelopTime").code, int(Code::NotAllowed));

    EXPECT_EQ(train(0).code, 2000);
    controls->advance(600);
    // The 600 seconds have run out by themselves, so there is no wait left to buy off and training
    // is open again.
    EXPECT_EQ(post(veteran, "ClearDevelopTime").code, int(Code::NotAllowed));
    EXPECT_EQ(train(0).code, 2000);
}

TEST_F(Development, TheWeaponsAdvanceConsumesTheMaterialsOfItsStage) {
    const Player veteran = play("veteran", "smith");
    const auto& need = tables.row("weapon", 0, "id")["evolutionNeed"];
    const std::string dust = need[0].asString();
    const int count = need[1].asInt();
    // Charges everything above count - 1. With 20 held and 5 needed, 16 are taken and 4 remain,
    // one short of the stage.
    syncAfter(veteran, [&](Role& role) { charge(role, dust, holding(role, dust) - (count - 1)); });
    EXPECT_EQ(post(veteran, "EvolutionStrengthen").code, int(Code::NeedsMaterials));
    EXPECT_EQ(record(veteran)["el"], 0);

    // Brings the holding to two more than needed, so the removal checked below shows that only the
    // stage's amount is taken and not the whole stock.
    syncAfter(veteran, [&](Role& role) { grant(role, dust, 3); });
    const Reply advanced = post(veteran, "EvolutionStrengthen");
    EXPECT_EQ(advanced.code, 2000);
    EXPECT_EQ(advanced.sync["el"], 1);
    EXPECT_THAT(advanced.sync["removeMaterials"], IsJson("['" + dust + "'," + std::to_string(count) + "]"));
}

}  // namespace
}  // namespace server
