#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kx
