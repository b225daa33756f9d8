/*
 * Checks the shared widgets and small helpers of the interface: rich text, chat lines, page
 * turning, the sliding bar, stamina purchases and number formats. KitTest loads tables and theme,
 * which the labels and price rules draw on. Its helpers runsOf() and textsOf() lay a text out and
 * return its runs in order, so tests can compare content and style run by run.
 */
#include <gmock/gmock.h>

#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "engine/scene/Director.h"
#include "tests/client/support/TestData.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/CTableView.h"
#include "ui/kit/GameTheme.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/StaminaPurchase.h"
#include "ui/kit/UserControl.h"
#include "ui/kit/hud/MainLayerChatItem.h"

namespace kx {
namespace {

using testing::ElementsAre;

class KitTest : public testing::Test {
protected:
    KitTest() {
        test::loadSamplePack();
        applyTheme();
        UserControl::ShareUserControl().initialize();
    }

    static std::vector<StyledLabel*> runsOf(std::string_view text, int wrapWidth = 0) {
        std::vector<StyledLabel*> runs;
        for (Node* run : RichLabel::getRichLabel(text, 0xFFFFFF, 20, 0, wrapWidth)->children()) {
            // This unchecked cast relies on the children being text runs; a child of another type
            // would need a real check here.
            runs.push_back(static_cast<StyledLabel*>(run));
        }
        return runs;
    }

    static std::vector<std::string> textsOf(std::string_view text, int wrapWidth = 0) {
        std::vector<std::string> texts;
        for (const StyledLabel* run : runsOf(text, wrapWidth)) texts.push_back(run->text());
        return texts;
    }
};

TEST_F(KitTest, RichTextTagsStartFromTheDefaults) {
    // A tag does not build on the one before it: "cd" is red, but "ef" is white again because its
    // tag names no colour. The line break also ends the size, so "gh" is back at 20.
    const auto runs = runsOf("ab{{/color ff0000 style ud}}cd{{/size 40}}ef\ngh");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1]->color(), (Color{255, 0, 0}));
    EXPECT_TRUE(runs[1]->hasUnderline() && runs[1]->hasBreakline());
    EXPECT_EQ(runs[2]->color(), kWhite);
    EXPECT_EQ(runs[2]->fontSize(), 40);
    EXPECT_EQ(runs[3]->fontSize(), 20);
    // Positions go down from 0 and a line is as high as its tallest run, so the small "ab" is
    // lowered by the height of "ef".
    EXPECT_EQ(runs[0]->y(), -runs[2]->height());
    // GetHeight() is static and takes no label, so it is read before another text is laid out.
    EXPECT_EQ(RichLabel::GetHeight(), -runs[3]->y());
}

TEST_F(KitTest, RichTextWrapsBetweenWordsAndSurvivesHostileInput) {
    EXPECT_THAT(textsOf("lantern keeper", 90), ElementsAre("lantern ", "keeper"));
    // There are no spaces here to break at, so the break may fall between any two characters.
    EXPECT_THAT(textsOf("英雄之城", 45), ElementsAre("英雄", "之城"));
    // A tag that is never closed is shown as plain text, and bytes that are not valid UTF-8 come
    // through unchanged.
    EXPECT_THAT(textsOf("a{{/color ff"), ElementsAre("a{{/color ff"));
    EXPECT_THAT(textsOf("\xFF\xFE\xF0"), ElementsAre("\xFF\xFE\xF0"));
    for (const char* tag : {"{{/size 99999}}x", "{{/size -4}}x", "{{/size big color zz}}x"}) {
        EXPECT_EQ(runsOf(tag).at(0)->fontSize(), 20) << tag;
        EXPECT_EQ(runsOf(tag).at(0)->color(), kWhite) << tag;
    }
}

TEST_F(KitTest, AnotherPlayersChatKeepsItsSizesBetweenOneAndSixtyFour) {
    MainLayerChatItem* line = MainLayerChatItem::create();
    // A size above 64 is dropped in favour of the line's own 18, not cut down to 64.
    line->SetInfor({.channel = 4, .text = "{{/size 256}}huge{{/size 64}}large{{/size 30 color ff0000}}red"}, 0, 1);
    std::map<std::string, float> sizes;
    for (const Node* run : line->children().front()->children()) {
        const auto* label = static_cast<const StyledLabel*>(run);
        sizes[label->text()] = label->fontSize();
    }
    EXPECT_EQ(sizes["huge"], 18);
    EXPECT_EQ(sizes["large"], 64);
    EXPECT_EQ(sizes["red"], 30);
    // Texts of the game's own may be larger.
    EXPECT_EQ(runsOf("{{/size 256}}title").at(0)->fontSize(), 256);
}

TEST(CTableView, ADragOfAHundredPointsTurnsThePage) {
    // Page 2 starts at 960: 40 points beyond it fall back, 140 go on to page 3. Going the other
    // way from 1440, exactly 100 points turn the page and 99 do not. Before the first page the
    // answer is 0; 130 points past the last page's start, or with a page width of 0, there is
    // none.
    EXPECT_EQ(settledPage(1000, 480, 5, -1), 2);
    EXPECT_EQ(settledPage(1100, 480, 5, -1), 3);
    EXPECT_EQ(settledPage(1340, 480, 5, 1), 2);
    EXPECT_EQ(settledPage(1341, 480, 5, 1), 3);
    EXPECT_EQ(settledPage(-450, 480, 5, 1), 0);
    EXPECT_EQ(settledPage(2050, 480, 5, -1), std::nullopt);
    EXPECT_EQ(settledPage(10, 0, 5, -1), std::nullopt);
}

TEST_F(KitTest, ABarSlidesToItsTargetAndHoldsAValueThatWasSet) {
    BloodBar* bar = BloodBar::create();
    bar->SetMaxValue(0);
    bar->GotoValue(50);
    // Each update moves the bar by 3, so 16 of them give 48; the next would give 51 and must stop
    // at 50.
    for (int frame = 0; frame < 16; ++frame) bar->update(0);
    EXPECT_EQ(bar->value(), 48);
    bar->update(0);
    EXPECT_EQ(bar->value(), 50);
    // Setting a value also ends the slide, otherwise the next update would pull the bar back
    // towards 50.
    bar->SetValue(80);
    bar->update(0);
    EXPECT_EQ(bar->value(), 80);
}

TEST_F(KitTest, StaminaChecksTheLimitBeforeThePrice) {
    RoleProfile role;
    EXPECT_EQ(getBuyNumber(role), kBuyNeedsDiamonds);
    role.diamonds = BuyDescLib::getBuyDesc(1)->restMoney;
    EXPECT_EQ(getBuyNumber(role), 1);
    // Now both refusals apply, no diamonds and no purchases left, and the limit is the one
    // reported.
    role.diamonds = 0;
    role.staminaBuyCount = VipDescLib::getVipDesc(0)->buyRest;
    EXPECT_EQ(getBuyNumber(role), kBuyLimitReached);
    role.vipLevel = 999;
    EXPECT_EQ(getBuyNumber(role), kBuyLimitReached);
}

TEST_F(KitTest, FormatsNumbersAndColours) {
    EXPECT_EQ(UITools::FormatNumber(99999), "99999");
    // Below 100000 the number is written in full; above, 123 thousand is shortened to 120K.
    EXPECT_EQ(UITools::FormatNumber(123456), "120K");
    EXPECT_EQ(UITools::GetColor("no_such_colour"), kWhite);
    EXPECT_NE(UITools::GetColor(3), kWhite);
}

}  // namespace
}  // namespace kx
