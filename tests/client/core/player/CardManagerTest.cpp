/*
 * Checks which skill cards count as better or ready to evolve, and how the card lists are filtered
 * and ordered. As with the backpack, logIn and sync change the shared manager, which works out its
 * marks again and posts the dot as "skill". Slots are named by index from 0, cards by their
 * number.
 */
#include "core/player/CardManager.h"
#include "data/CardTables.h"
#include "tests/client/core/PlayerFixture.h"

namespace kx {
namespace {

using testing::ElementsAre;

std::vector<int> numbers(const CardList& cards) {
    std::vector<int> result;
    for (const auto& card : cards) result.push_back(card->cardIndex);
    return result;
}

class CardManagerTest : public PlayerFixture {
protected:
    CardManager& cards = CardManager::getInstance();
};

TEST_F(CardManagerTest, ACardIsBetterWhenItFillsAnOpenSlotWithANewSkill) {
    // A 0 is an open, empty slot and -1 a closed one. Card 2 brings no new skill beside the worn
    // card 1, and card 3 has no open slot until slot 4 is set to 0 below.
    logIn(R"({"su": [1, 0, -1, -1, -1], "ss": {"1": {"id": "Cslash1"}, "2": {"id": "Cslash3"}, "3": {"id": "Crage2"},
        "4": {"id": "Cassist1"}}})");
    EXPECT_EQ(cards.betterCardCount, 0);

    Heard heard{"skill", "CardEquipChange"};
    sync(R"({"skillsUseChange": [4, 0]})");
    EXPECT_TRUE(cards.getCard(3)->isBetter);
    sync(R"({"skillsUseChange": [4, 3]})");
    EXPECT_THAT(heard.take(),
                ElementsAre("skill:skill_true", "CardEquipChange", "skill:skill_false", "CardEquipChange"));
}

TEST_F(CardManagerTest, ASlotMayNameACardThatComesLaterInTheSameSync) {
    logIn(R"({"su": [0, 0]})");
    // Slot 0 names card 8 before addSkills brings it, so the marks have to be worked out after
    // both keys are applied.
    sync(R"({"skillsUseChange": [0, 8], "addSkills": [8, {"id": "Cslash1"}]})");
    EXPECT_EQ(CardManager::getIsWearSkill(8), 0);
    EXPECT_FALSE(cards.hasHint());
}

TEST_F(CardManagerTest, EvolvingNeedsTheTopLevelAndTheMaterials) {
    logIn(R"({"ma": {"Mdust": 1}, "ss": {"1": {"id": "Cslash1", "e": 30}}})");
    EXPECT_FALSE(cards.evolutionReady);
    EXPECT_EQ(cards.getCard(1)->getCurLevelMaxExp(), 100);
    sync(R"({"skillsChange": [1, {"id": "Cslash1", "e": 999}]})");
    EXPECT_EQ(cards.getCard(1)->getLevel(), 2);
    EXPECT_TRUE(cards.evolutionReady);
    // Readiness is worked out again when materials change, not only when cards do.
    sync(R"({"removeMaterials": ["Mdust", 1]})");
    EXPECT_FALSE(cards.evolutionReady);
}

TEST_F(CardManagerTest, ListsFilterAndOrderTheirCards) {
    logIn(R"({"rtp": 1, "su": [1, 7], "ss": {"1": {"id": "Cslash1"}, "2": {"id": "Cslash1", "e": 5},
        "3": {"id": "Cslash3"}, "4": {"id": "Crage2"}, "5": {"id": "Cassist1"}, "6": {"id": "Cfeed3"},
        "7": {"id": "Cfeed5"}, "8": {"id": "Cunknown"}}})");
    // Card 8 has an unknown id and is left out.
    EXPECT_THAT(numbers(cards.getAllCard()), ElementsAre(7, 6, 3, 4, 2, 1, 5));
    EXPECT_THAT(numbers(cards.getProgressCard(CardType::Fight, 2)), ElementsAre(1));
    EXPECT_THAT(numbers(cards.getSameNameCard(cards.getCard(1))), ElementsAre(3, 2));
    EXPECT_THAT(numbers(cards.getBadNowearCard(CardType::Fight, 6)), ElementsAre(6, 7, 2, 4));
    EXPECT_THAT(numbers(cards.getBadNowearCard(CardType::Assist)), ElementsAre(6, 7, 5));
    EXPECT_THAT(numbers(cards.getCardNoWearProgressCard(CardType::Rage, 4)), ElementsAre(6, 2, 3));

    sync(R"({"removeSkills": [4], "skillsChange": [2, {"id": "Cslash1"}]})");
    // Card 4 is gone, 1 and 7 are worn, and 5 is the number passed in, which leaves 3, 6 and 2.
    EXPECT_THAT(numbers(cards.getCardNoWearIn(5)), ElementsAre(3, 6, 2));
}

}  // namespace
}  // namespace kx
