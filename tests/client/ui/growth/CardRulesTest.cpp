/*
 * Checks the rules behind the card screens: what a skill slot holds or demands, when an empty slot
 * hints at a card, what a draw costs, how draw results are ordered and what a batch of
 * compositions costs. The CardRules fixture loads the sample tables and puts a new role in place
 * for each test; own() then replaces the card collection. The last two tests work on plain values
 * and need no fixture.
 */
#include <gmock/gmock.h>

#include "core/player/CardManager.h"
#include "core/player/PlayerManager.h"
#include "data/CardTables.h"
#include "data/ItemTables.h"
#include "data/JsonUtil.h"
#include "data/SysConfig.h"
#include "tests/client/support/TestData.h"
#include "ui/growth/cards/CardSlots.h"
#include "ui/growth/compose/SkillCombine.h"
#include "ui/growth/draw/CardShow.h"

namespace kx {
namespace {

class CardRules : public testing::Test {
protected:
    CardRules() {
        test::loadSamplePack();
        PlayerManager::sharedManager().roleProfile = RoleProfile::create();
        currentRole().profession = 1;
    }
    static void own(std::string_view cards) { CardManager::getInstance().initWithJson(*JsonUtil::parseJson(cards)); }
};

TEST_F(CardRules, SlotsSurviveShortListsAndUnownedCards) {
    own(R"({"1": {"id": "C1100011"}})");
    // The list has two entries, so index 9 lies past its end. Number 77 is not among the owned
    // cards and must read as an empty slot, though not a shut one.
    currentRole().skillSlots = {1, 77};
    SysConfig::cardGrooveOpen = {0, 0, 0, 2};
    SysConfig::cardGrooveLevel = {1, 1, 4, 8};

    EXPECT_EQ(slotEntry(0), 1);
    EXPECT_EQ(slotEntry(1), kEmptyCardSlot);
    EXPECT_FALSE(isSlotShut(1));
    EXPECT_TRUE(isSlotShut(9));
    // Slot 2 has no rank to wait for, so its level 4 is the condition; slot 3 has both rank 2 and
    // level 8, and the rank is the one named.
    EXPECT_EQ(slotCondition(2).amount, "4");
    EXPECT_EQ(slotCondition(3).amount, "Rank 2");
    EXPECT_EQ(slotCondition(9).amount + slotCondition(9).words, "");
}

TEST_F(CardRules, AnEmptySlotHintsOnlyAtAGroupThatIsNotWorn) {
    currentRole().skillSlots = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The worn skill in a better colour, and another profession's.
    own(R"({"1": {"id": "C1100011"}, "2": {"id": "C1200011"}, "3": {"id": "C1100022"}})");
    EXPECT_FALSE(hasCardForSlot(1));
    own(R"({"1": {"id": "C1100011"}, "4": {"id": "C1100021"}})");
    EXPECT_TRUE(hasCardForSlot(1));
    EXPECT_FALSE(hasCardForSlot(5));
}

TEST_F(CardRules, EachKindOfDrawIsPricedByItsOwnCount) {
    RoleProfile& role = currentRole();
    role.coinDrawCount = 1;
    // The row is the number of earlier draws plus one, up to row 3: five draws still use row 3.
    // The coin count stays at 1, so coins keep to row 2, and a draw of ten uses row 1 whatever the
    // counts.
    for (const auto& [draws, row] : {std::pair(0, 1), {1, 2}, {5, 3}}) {
        role.moneyDrawCount = draws;
        EXPECT_EQ(drawPrice(DrawType::Diamond, role), CardShopLib::getCountDesc(row)->money);
        EXPECT_EQ(drawPrice(DrawType::Coin, role), CardShopLib::getCountDesc(2)->coin);
        EXPECT_EQ(drawPrice(DrawType::Ten, role), CardShopLib::getCountDesc(1)->tenMoney);
    }
    CardShopLib::descs.clear();
    EXPECT_EQ(drawPrice(DrawType::Coin, role), std::nullopt);
}

TEST(DrawResults, CardsComeBeforeEquipment) {
    // Cards keep the order of the reply, 8 before 5, and the entry that is no number is dropped.
    const auto results = CardShow::resultsOf(*JsonUtil::parseJson(R"({"equip": [3], "skills": [8, "x", 5]})"));
    EXPECT_EQ(results, (std::vector<CardShow::MyCard>{{8}, {5}, {3, GrowableKind::Equip}}));
}

TEST(Composition, ABatchIsBoundByMaterialsAndGold) {
    struct Case {
        int need, cost, owned, gold, expected;
    };
    // Seven pieces at 3 each make 2, and 250 gold pays for both: 200. Thirty pieces would make 10,
    // but 450 gold stops at 4. With 50 gold none can be paid for, yet the price of one is still
    // given. A need of zero yields 0 instead of a division by zero.
    for (const Case& c : {Case{3, 100, 7, 250, 200},
                          {3, 100, 30, 450, 400},
                          {3, 100, 7, 50, 100},
                          {3, 0, 7, 50, 0},
                          {0, 100, 7, 250, 0}}) {
        ItemDesc material;
        material.compositeNum = c.need;
        material.compositeCost = c.cost;
        EXPECT_EQ(batchCost(material, c.owned, c.gold), c.expected) << c.owned << " owned, " << c.gold << " gold";
    }
}

}  // namespace
}  // namespace kx
