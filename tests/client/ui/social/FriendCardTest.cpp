/*
 * Checks the layout of the friend card and where it opens beside a touch. The theme is applied
 * after the sample pack and before a card is created. Each case picks the Stranger page first,
 * then reads positions from named nodes.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "tests/client/support/TestData.h"
#include "ui/kit/GameTheme.h"
#include "ui/social/friends/FriendListButton.h"

namespace kx {
namespace {

TEST(FriendCard, TheButtonsHangBelowTheNameAsTallAsItsPicture) {
    test::loadSamplePack();
    applyTheme();
    FriendListButton* card = FriendListButton::create();
    ASSERT_TRUE(card);
    card->setPage(FriendListButton::Page::Stranger);
    const Node* name = card->nodeNamed("ImageView_113874");
    ASSERT_TRUE(name);
    const float nameY = 250 - name->height();
    EXPECT_EQ(name->y(), nameY);
    EXPECT_EQ(card->nodeNamed("Button_10001_0_0_0")->y(), nameY - 55);
    EXPECT_EQ(card->nodeNamed("Button_115284")->y(), nameY - 180);
}

// Touches from the left edge of the screen to the right one.
TEST(FriendCard, OpensClearOfTheFingerAndWhollyOnScreen) {
    test::loadSamplePack();
    applyTheme();
    const float screen = Director::instance().visibleSize().width;
    // Near an edge one side is ruled out. At 40 a plate on the left would have to end before -10,
    // so it must open to the right, and at screen - 5 it must open to the left.
    for (const float finger : {40.f, screen / 2, screen - 100, screen - 5}) {
        SCOPED_TRACE(finger);
        FriendListButton* card = FriendListButton::create();
        ASSERT_TRUE(card);
        card->setPage(FriendListButton::Page::Stranger);
        card->placeBeside({finger, 200}, 90);
        const Rect plate = card->nodeNamed("ImageView_113872")->worldBounds();
        EXPECT_TRUE(plate.x > finger + 50 || plate.x + plate.width < finger - 50) << plate.x;
        EXPECT_GE(plate.x, 0);
        EXPECT_LE(plate.x + plate.width, screen);
        EXPECT_EQ(plate.y, 90);
    }
}

}  // namespace
}  // namespace kx
