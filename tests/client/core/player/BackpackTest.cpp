/*
 * Checks how the backpack keeps its stacks, marks pieces as better or ready to evolve, and orders
 * its lists. logIn fills the shared bag and sync changes it; the marks, the counts and the dot
 * posted as "backpack" are then expected to be up to date without a further call.
 */
#include "core/player/BackpackManager.h"
#include "data/PropertyStruct.h"
#include "tests/client/core/PlayerFixture.h"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the list, so ElementsAre checks the sorting as well as the choice.
std::vector<int> numbers(const EquipList& pieces) {
    std::vector<int> result;
    for (const auto& piece : pieces) result.push_back(piece->instanceId);
    return result;
}

class BackpackTest : public PlayerFixture {
protected:
    std::vector<int> marked() const {
        EquipList pieces = bag.getAllEquip();
        std::erase_if(pieces, [](const auto& piece) { return !piece->isBetter; });
        return numbers(pieces);
    }

    BackpackManager& bag = BackpackManager::getInstance();
};

TEST_F(BackpackTest, StacksGrowShrinkAndLeave) {
    logIn(R"({"ma": {"A": 5, "B": 3}})");
    Heard heard{"packItemChange"};
    // C grows by 1 and 2 to 3, D has no number and is skipped, and A leaves at 5 - 5 = 0 without a
    // complaint.
    sync(R"({"addMaterials": ["C", 1, "C", 2, "D"], "removeMaterials": ["A", 5]})");
    EXPECT_FALSE(logged("Assert failed"));
    // Taking 5 from a stack of 3 is logged and still removes the stack; Z was never there and is
    // only logged.
    sync(R"({"removeMaterials": ["B", 5, "Z", 1]})");
    EXPECT_TRUE(logged("deleteItem: item left number < 0"));
    EXPECT_TRUE(logged("deleteItem: item not exist"));
    EXPECT_EQ(bag.getAllItem().size(), 1U);
    EXPECT_EQ(bag.getItemNumber("C"), 3);
    // One post for each change list, not for each item in it: two from the first sync and one from
    // the second.
    EXPECT_EQ(heard.count(), 3U);
}

TEST_F(BackpackTest, RarerPiecesAreMarkedUntilOneIsWorn) {
    logIn(R"({"ea": [5, 0, 0], "eqs": {"5": {"id": "Esword4"}, "6": {"id": "Esword4"}, "7": {"id": "Efeed5"}}})");
    EXPECT_THAT(marked(), IsEmpty());

    Heard heard{"backpack"};
    sync(R"({"addEquips": [1, {"id": "Esword5"}, 9, {"id": "Esword5"}]})");
    EXPECT_THAT(marked(), ElementsAre(1, 9));
    // Wearing 9 also clears the mark on 1, which has the same id and is no longer better than the
    // worn piece.
    sync(R"({"earrayChange": [0, 9]})");
    EXPECT_THAT(heard.take(), ElementsAre("backpack:backpack_true", "backpack:backpack_false"));

    sync(R"({"addEquips": [2, {"id": "Eboots2"}, 3, {"id": "Eboots2"}]})");
    EXPECT_THAT(marked(), ElementsAre(2, 3));
    EXPECT_EQ(bag.betterEquipCount, 2);
}

TEST_F(BackpackTest, UsableItemsKeepTheDotLit) {
    logIn(R"({"ms": ["", ""], "ma": {"Mshard": 2, "Mstone": 1, "Mstray": 1}})");
    EXPECT_FALSE(bag.hasHint());

    Heard heard{"backpack"};
    // The third shard lights the dot; two were not enough at login.
    sync(R"({"addMaterials": ["Mshard", 1]})");
    EXPECT_EQ(heard.take().back(), "backpack:backpack_true");
    sync(R"({"e": 100})");
    EXPECT_TRUE(bag.getItem("Mstone")->isBetter);
    EXPECT_EQ(bag.betterItemCount, 2);
    // Both reasons end in one sync: 3 - 1 shards are too few again, and the stone is now set in a
    // slot.
    sync(R"({"ms": ["", "Mstone"], "removeMaterials": ["Mshard", 1]})");
    EXPECT_EQ(heard.take().back(), "backpack:backpack_false");
}

TEST_F(BackpackTest, EvolvingNeedsTheTopLevelAndTheMaterials) {
    logIn(R"({"ma": {"Mdust": 1}, "eqs": {"1": {"id": "Esword1", "e": 999}, "2": {"id": "Esword1", "e": 99}}})");
    EXPECT_FALSE(bag.evolutionReady);
    // One dust was too little even for piece 1. The second makes it ready, while piece 2 still
    // lacks the experience.
    sync(R"({"addMaterials": ["Mdust", 1]})");
    EXPECT_TRUE(bag.getEquip(1)->canEvolve);
    EXPECT_FALSE(bag.getEquip(2)->canEvolve);
    EXPECT_TRUE(bag.hasHint());
}

TEST_F(BackpackTest, ListsFilterAndOrderTheirPieces) {
    logIn(R"({"ea": [1], "eqs": {"1": {"id": "Esword1"}, "2": {"id": "Esword1", "e": 5}, "3": {"id": "Esword1", "s": 2},
        "4": {"id": "Esword4"}, "5": {"id": "Eboots2"}, "6": {"id": "Efeed2"}, "7": {"id": "Efeed5"}}})");
    EXPECT_THAT(numbers(bag.getAllEquip()), ElementsAre(7, 4, 5, 6, 2, 1, 3));
    // Piece 1 is worn and 5 is the number passed in, so both are left out. The feed pieces 7 and 6
    // come last here and first when the flag is true.
    EXPECT_THAT(numbers(bag.getUnequipedEquip(false, 5)), ElementsAre(4, 2, 3, 7, 6));
    EXPECT_THAT(numbers(bag.getUnequipedEquip(true)), ElementsAre(7, 6, 3, 2, 5, 4));
    EXPECT_THAT(numbers(bag.getBadEquip(6)), ElementsAre(7, 3, 2, 5));
    EXPECT_THAT(numbers(bag.getSameNameEquip(bag.getEquip(1))), ElementsAre(4, 3, 2));
}

TEST_F(BackpackTest, ExperienceIsCappedUnlessTheCurveEnds) {
    logIn(R"({"eqs": {"1": {"id": "Esword1", "e": 130}, "2": {"id": "Eboots2"}}})");
    EquipStruct sword = *bag.getEquip(1);
    EXPECT_EQ(sword.getCurLevelExp(), 30);
    EXPECT_EQ(sword.getCurLevelMaxExp(), 150);
    // The first level takes 100 and the second 150, so 999 is capped at 250. sword is a copy, and
    // the piece in the bag keeps its 130.
    sword.setExpInfo(999);
    EXPECT_EQ(sword.exp, 250);
    EXPECT_EQ(sword.getLevel(), 2);

    bag.getEquip(2)->setExpInfo(999);
    EXPECT_EQ(bag.getEquip(2)->exp, 999);
}

TEST_F(BackpackTest, PiecesThatAreNoEquipmentOrUnknownDoNoHarm) {
    logIn(R"({"ea": [2], "eqs": {"1": {"id": "Mdust"}, "2": {"id": "Eunknown", "e": 500}}})");
    EXPECT_FALSE(bag.getEquip(1));
    // This reference keeps the piece alive after removeEquips has taken it out of the bag.
    const Ref<EquipStruct> unknown = bag.getEquip(2);
    EXPECT_THAT(bag.getAllEquip(), IsEmpty());
    EXPECT_THAT(bag.getBadEquip(), IsEmpty());

    sync(R"({"removeEquips": [2]})");
    EXPECT_EQ(unknown->getLevel(), 0);
    EXPECT_EQ(unknown->getTotalProp(), PropertyStruct());
}

}  // namespace
}  // namespace kx
