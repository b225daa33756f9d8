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
    EXPECT_EQ(placed[1].lift, 12);  // from 110 to just above the NPC's top at 120
    EXPECT_EQ(placed[2].lift, 49);  // above the NPC's, then above the first walker's
    EXPECT_EQ(placed[3].lift, 0);   // far from the others
    for (const PlacedPlate& plate : placed) EXPECT_TRUE(plate.shown);
}

TEST(NamePlates, TheNamesAfterAMarkRiseAboveItWhileItsOwnNameStays) {
    // An NPC's task marker hangs over the top of its own name; a second NPC far off has none.
    const Rect marker{30, 115, 40, 40};
    const std::vector<PlacedPlate> placed =
        placePlates({plateAt(0, 100), plateAt(400, 100), plateAt(50, 105), plateAt(380, 90)}, {}, {marker, {}});
    EXPECT_EQ(placed[0].lift, 0);
    EXPECT_EQ(placed[1].lift, 0);
    EXPECT_EQ(placed[2].lift, 52);  // above the name at 120, then above the marker's top at 155
    EXPECT_EQ(placed[3].lift, 32);  // only above the second NPC's name
}

TEST(NamePlates, ANameUnderAControlSlidesAsideOrElseIsHidden) {
    const std::vector<Rect> controls{{0, 0, 80, 80}, {400, 0, 300, 80}};
    const std::vector<PlacedPlate> placed =
        placePlates({plateAt(60, 50), plateAt(500, 30), plateAt(-20, 80), plateAt(200, 200)}, controls);
    EXPECT_EQ(placed[0].shift, 22);  // clear of the small control's right edge, by less than half its width
    EXPECT_TRUE(placed[0].shown);
    EXPECT_FALSE(placed[1].shown);  // the wide control's edges are too far
    EXPECT_EQ(placed[2].shift, 0);  // its bottom edge lies on the control's top: no overlap
    EXPECT_TRUE(placed[2].shown);
    EXPECT_TRUE(placed[3].shown);
}

}  // namespace
}  // namespace kx
