/*
 * Checks how changes from the server are applied to the cells of the fate bags, and how a single
 * page is searched for fodder.
 */
#include "ui/growth/fates/FateRules.h"

#include <gtest/gtest.h>

#include "data/JsonUtil.h"

namespace kx {
namespace {

Json::Value change(const char* list, std::initializer_list<Json::Value> entries) {
    Json::Value data;
    for (const Json::Value& entry : entries) data[list].append(entry);
    return data;
}

TEST(FateRules, TheTemporaryBagClosesUpAndIgnoresNonsense) {
    FateCells bag{{"a", 0}, {"b", 0}, {"c", 0}, {}};
    // The list is read as pairs of cell and content. Cells 1 and 0 are emptied and 3 receives d; 9
    // and -1 are out of range, and the closing 2 has no partner.
    const auto data = change("tempBagChange", {1, "-1", 3, "d", 0, "-1", 9, "x_1", -1, "x_1", 2});
    EXPECT_EQ(applyTempBagChange(bag, data), (std::vector{0, 1}));
    EXPECT_EQ(bag, (FateCells{{"c", 0}, {"d", 0}, {}, {}}));
}

TEST(FateRules, ALockOnlyReachesTheFateItNames) {
    FateCells bag{{"a", 5}, {"b", 0}};
    applyLockChange(bag, change("jewelBagChange", {0, "a_0_1", 1, "c_0_1", 2, "a_0_1"}));
    EXPECT_EQ(bag, (FateCells{{"a", 5, true}, {"b", 0}}));
}

TEST(FateRules, FodderIsSoughtOnOnePageOnly) {
    // Cells 31 and 39 must fall on pages 1 and 2, which holds for pages of 16 to 19 cells.
    FateCells bag(40);
    bag[31] = {"a", 0};
    bag[39] = {"a", 0, true};
    EXPECT_EQ(fodderOnPage(bag, 0), PageFodder::None);
    EXPECT_EQ(fodderOnPage(bag, 1), PageFodder::Some);
    EXPECT_EQ(fodderOnPage(bag, 2), PageFodder::AllLocked);
}

}  // namespace
}  // namespace kx
