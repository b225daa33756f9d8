#include "world/render/NamePlates.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

// Plates of 100 × 20, as the city draws them.
Rect plateAt(float x, float y) {
    return {x, y, 100, 20};
}

TEST(NamePlates, ANameThatWouldCoverAnotherRisesAboveIt) {
    // An NPC's name first; a walker's over it, and a second walker's over both.
    const std::vector<PlacedPlate> placed =
        placePlates({plateAt(0, 100), plateAt(50, 110), plateAt(20, 95), plateAt(300, 100)}, {});
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[0].lift, 0);
    EXPECT_EQ(placed[1].lift, 12);   // from 110 to just above the NPC's top at 120
    EXPECT_EQ(placed[2].lift, 49);   // above the NPC's, then above the first walker's
    EXPECT_EQ(placed[3].lift, 0);    // far from the others
    for (const PlacedPlate& plate : placed) EXPECT_TRUE(plate.shown);
}

TEST(NamePlates, ANameUnderAControlIsHiddenAndEdgesDoNotCount) {
    const Rect button{0, 0, 80, 80};
    const std::vector<PlacedPlate> placed = placePlates({plateAt(60, 50), plateAt(80, 200), plateAt(-20, 80)}, {button});
    EXPECT_FALSE(placed[0].shown);
    EXPECT_TRUE(placed[1].shown);
    EXPECT_TRUE(placed[2].shown);  // its bottom edge lies on the button's top
}

}  // namespace
}  // namespace kx
