/*
 * Checks how the copy of a card made for battle gets its numbers from the table row, the level and
 * an optional assist card. The fixture loads three rows into CardLib; the tests build copies from
 * them and compare these with the getters on the row itself.
 */
#include "data/CardTables.h"

#include <gmock/gmock.h>

#include "tests/client/support/TestData.h"
#include "tests/support/LogCapture.h"

namespace kx {
namespace {

class Cards : public testing::Test {
protected:
    Cards() {
        files_.load<CardLib>("card", R"(
            {"id": "skill", "type": 1, "index": 2, "effect_percent": 50, "effect_percent_adv": 10, "effect_value": 7,
             "effect_value_adv": 2, "value_1": 40, "value_1_adv": 5, "value_5": 90, "mpfall": 20, "cd": 105, "rightArea": 300},
            {"id": "assist", "type": 2, "percent": 17, "percent_adv": 1, "lossMp": 3, "lossMpPercent": -0.2, "lossCdPercent": -0.1},
            {"id": "fine", "effect_percent": 100, "effect_percent_adv": 13})");
    }

    static const CardDescribe& card(const std::string& id) { return *CardLib::getCardDesc(id); }

    test::TestFiles files_;
};

TEST_F(Cards, TheBattleCopyScalesByTheLevelAndTheDisplayByOneLess) {
    // At level 3 the percentage is 50 x (1 + 3 x 0.10) = 65 and the value 7 + 3 x 2 = 13, but
    // value1 takes two steps: (40 + 2 x 5) / 100.
    const CardDescribe copy(card("skill"), nullptr, 3);
    EXPECT_EQ(copy.effectPercent, 65);
    EXPECT_EQ(copy.effectValue, 13);
    EXPECT_EQ(copy.value1, 0.5f);
    EXPECT_EQ(copy.value5, 90);
    EXPECT_EQ(copy.rightArea, 0);
    EXPECT_EQ(copy.getSkillCommand(), 52);
    // Here the step is added, not multiplied: 50 + 2 x 10.
    EXPECT_EQ(card("skill").getEffectPercent(3), 70);
    EXPECT_EQ(card("skill").getEffectValue(3), 11);
    // A negative level counts as zero.
    EXPECT_EQ(CardDescribe(card("skill"), nullptr, -2).effectValue, 7);
}

TEST_F(Cards, AnAssistChangesDamageCostAndCooldown) {
    // The assist gives 17 + 3 x 1 = 20 percent, so 65 becomes 78. The cost is 20 x 0.8 + 3 = 19,
    // and the cooldown 105 x 0.9 = 94.5 is cut to 94.
    const CardDescribe copy(card("skill"), &card("assist"), 3);
    EXPECT_EQ(copy.effectPercent, 78);
    EXPECT_EQ(copy.mpFall, 19);
    EXPECT_EQ(copy.cd, 94);
}

TEST_F(Cards, EveryStepIsAFloat) {
    // In doubles 100 x (1 + 0.13) falls just short of 113.
    EXPECT_EQ(CardDescribe(card("fine"), nullptr, 1).effectPercent, 113);
}

TEST_F(Cards, AnEmptySlotIsNoMiss) {
    const support::LogCapture log;
    EXPECT_EQ(CardLib::getCardDesc(""), nullptr);
    EXPECT_EQ(CardLib::getCardDesc(CardLib::getNormalAttackId(3, 9)), nullptr);
    EXPECT_THAT(log.lines(), testing::ElementsAre("CardDesc has no key C0100103"));
}

}  // namespace
}  // namespace kx
