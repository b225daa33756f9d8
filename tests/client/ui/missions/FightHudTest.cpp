/*
 * Checks what the player sees during and after a fight: stacked health bars, the wave track, buff
 * icons, the boss display and the card screen that ends a survival run. BarStack is tested by
 * plain numbers. The FightHud fixture loads a real battle through BattleRig and puts it on stage;
 * tests then drive it by ticks, frames, taps and posted notifications, and read the result from
 * named nodes.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/net/ResponseData.h"
#include "data/JsonUtil.h"
#include "data/MonsterTables.h"
#include "engine/input/TouchDispatcher.h"
#include "tests/support/BattleRig.h"
#include "ui/kit/ItemIcon.h"
#include "ui/missions/fight/FBProgress.h"
#include "ui/missions/fight/FightLayer.h"
#include "ui/missions/fight/FlashBloodBar.h"
#include "world/combat/Buff.h"
#include "world/entity/HudBars.h"

namespace kx {
namespace {

TEST(BarStack, AValueOnABoundaryFillsItsBarAndNoneEmptiesAll) {
    struct Case {
        float value, barSize;
        int begun;
        float percent;
    };
    // Bars are counted from the bottom: 250 has begun its third bar and fills half of it, while
    // 200 is a full second bar and not an empty third. A bar size of 0 gives no bars instead of a
    // division by zero.
    for (const Case& expected : {Case{1000, 100, 10, 100}, Case{250, 100, 3, 50}, Case{200, 100, 2, 100},
                                 Case{1, 100, 1, 1}, Case{0, 100, 0, 0}, Case{-5, 100, 0, 0}, Case{50, 0, 0, 0}}) {
        const BarStack stack = BarStack::of(expected.value, expected.barSize);
        EXPECT_EQ(stack.begun, expected.begun) << expected.value;
        EXPECT_NEAR(stack.percent, expected.percent, 0.01) << expected.value;
    }
}

TEST(BarStack, ColoursRepeatFromTheEighthBar) {
    std::vector<int> colours;
    // Bars 1 to 7 have colours of their own; from 8 on the colours 3 to 7 repeat, so bar 10 has
    // colour 5.
    for (int bar = 10; bar > 0; --bar) colours.push_back(BarStack::colourOf(bar));
    EXPECT_EQ(colours, (std::vector{5, 4, 3, 7, 6, 5, 4, 3, 2, 1}));
}

class FightHud : public testing::Test, public support::BattleRig {
protected:
    FightHud() {
        load(1001010, GameType::SinglePve, {champion(1)});
        enterOnStage();
    }

    static Node* node(std::string_view name) { return BaseGame::scene()->nodeNamed(name); }
    static void play(float seconds) {
        // Runs whole world steps until the time is used up, so the last step may go slightly
        // beyond it.
        for (; seconds > 0; seconds -= kWorldStepSeconds) frame(kWorldStepSeconds);
    }
    // The node must exist, since its position is read without a check.
    static void tap(std::string_view name) {
        const Vec2 point = node(name)->worldPosition();
        TouchDispatcher::instance().began(0, point);
        TouchDispatcher::instance().ended(0, point);
    }
    static void endSurvival(int code, std::string_view data) {
        // The end screen has to be open before the reply is posted, and the cards can be tapped
        // only after the time played below.
        battle().hud().showSurvivalEnd(42);
        postNotification("PveAccount", ResponseData::create(code, "PveAccount", *JsonUtil::parseJson(data)));
        play(3.5f);
    }
};

TEST_F(FightHud, TheWaveTrackShowsTheWavesAroundTheCurrentOne) {
    // At most three waves are shown, the current one in brackets and the last one as a plus. Wave
    // 6 of 5 is out of range and shows the track from the start. An endless run has no last wave,
    // so no plus appears.
    for (const auto& [waves, wave, expected] : {std::tuple{1, 1, "[+]"},
                                                {2, 2, "1 [+]"},
                                                {5, 1, "[1] 2 3"},
                                                {5, 4, "3 [4] +"},
                                                {5, 5, "3 4 [+]"},
                                                {5, 6, "[1] 2 3"},
                                                {FBProgress::kEndless, 12, "11 [12] 13"}}) {
        FBProgress* track = FBProgress::create(waves);
        track->setFBProgress(wave);
        EXPECT_EQ(track->displayedText(), expected);
    }
}

TEST_F(FightHud, ShowsTheNewestFourBuffsAndBlinksThoseThatAreEnding) {
    Buff& buff = *hero().buff;
    // Five buffs for four places: the super armour, set first, drops out and the vampire buff
    // takes place 1. The shield is permanent and must not be taken for one that is ending. The
    // last buff has 46 ticks and already blinks; once it has run out, place 4 shows a steady buff
    // again.
    buff.setSuperArmor(600);
    buff.setVampire(600, 1);
    buff.setShield(kPermanent, 10);
    buff.setBackToBlue(600, 1);
    buff.setCDReduce(46, 0.2f);
    tick();
    EXPECT_EQ(node("FL_Buff_1")->displayedPicture(),
              BuffDescLib::getBuffDesc(static_cast<int>(BuffKind::Vampire))->pic);
    EXPECT_EQ(node("FL_Buff_2")->opacity(), 255);
    EXPECT_LT(node("FL_Buff_4")->opacity(), 255);
    tick(60);
    EXPECT_EQ(node("FL_Buff_4")->opacity(), 255);
}

TEST_F(FightHud, ABossKeepsLesserMonstersOutOfTheCornerAndCountsItsBars) {
    using HudBars::Bar;
    HudBars::startHealth(Bar::Monster, {101}, 100, 100);
    HudBars::moveHealth(Bar::Monster, 50);
    EXPECT_TRUE(node("FR_Badguy_Panel")->isShown());

    HudBars::startHealth(Bar::Boss, {201, "Boss", 3, 10}, 1000, 1000);
    // This monster is hit after the boss has appeared, and that must not bring its panel back.
    HudBars::moveHealth(Bar::Monster, 40);
    // The boss has ten bars of 100, so at 250 the third is in use. At 0 the count is hidden rather
    // than shown as 0.
    HudBars::moveHealth(Bar::Boss, 250);
    EXPECT_FALSE(node("FR_Badguy_Panel")->isShown());
    EXPECT_EQ(node("barsLeft")->displayedText(), "3");
    HudBars::moveHealth(Bar::Boss, 0);
    EXPECT_FALSE(node("barsLeft")->isShown());
}

TEST_F(FightHud, ABossShowDoesNotResumeTheBattleUnderTheLeaveDialog) {
    for (const bool introduce : {false, true}) {
        battle().hud().showBoss(201, introduce, std::vector<std::string>{"no such buff"});
        tap("Button_1258");
        // Long enough for the boss show to end while the dialog is open. The speed must still be 0
        // then, and only the continue button sets it back to 1.
        play(5);
        ASSERT_EQ(BaseGame::scene()->speed(), 0);
        tap("continue");
        EXPECT_EQ(BaseGame::scene()->speed(), 1);
    }
}

TEST_F(FightHud, SurvivalTurnsTheGrantedCardsFirstAndThenTheRest) {
    endSurvival(ResultCode::kSuccess,
                R"({"num": 1, "addItemData": [{"C1100011_7": 1}, {"M120604": 2}, {"M120605": 1}]})");
    // There is one pick, so card2 receives the first item of the reply and the tap on card0 finds
    // none left. The other two items are then turned up on card0 and card1 in either order, which
    // is why they are compared as a set.
    tap("card2");
    tap("card0");
    EXPECT_FALSE(node("return"));
    play(2);
    // The cast to a reference throws if the card's first child is not an item icon. The code shown
    // is the one without the "_7" of the reply.
    const auto codeOn = [](const char* card) { return dynamic_cast<ItemIcon&>(*node(card)->children()[0]).code(); };
    EXPECT_EQ(codeOn("card2"), "C1100011");
    EXPECT_EQ((std::set{codeOn("card0"), codeOn("card1")}), (std::set<std::string>{"M120604", "M120605"}));
    EXPECT_TRUE(node("return"));
    EXPECT_FALSE(node("fightAgain"));
}

TEST_F(FightHud, SurvivalOffersNoMorePicksThanCards) {
    // Nine picks are announced for a single card. If they were not limited to the cards, the
    // screen would wait for eight more taps and the return button would not come.
    endSurvival(ResultCode::kSuccess, R"({"num": 9, "addItemData": [{"M120604": 2}]})");
    tap("card0");
    play(1);
    EXPECT_TRUE(node("return"));
}

TEST_F(FightHud, ARefusedSurvivalResultLeavesAWayOut) {
    // Even with an error code and no data, the player needs the return button to leave the screen.
    endSurvival(1001, "{}");
    EXPECT_TRUE(node("return"));
}

}  // namespace
}  // namespace kx
