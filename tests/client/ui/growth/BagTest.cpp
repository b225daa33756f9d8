/*
 * Runs the bag and gear screens against the sample pack and checks which buttons, pictures and
 * pages they show. The fixture loads the tables, then gives the current role a profession, a rank,
 * a level and empty stone slots. Tests change the role or the bag and build a screen, or ask the
 * stone rules directly. Role and bag are shared objects that the screens read too, so changes must
 * be in place before a screen is built or told to refresh.
 */
#include <gtest/gtest.h>

#include "core/player/BackpackManager.h"
#include "core/player/RoleProfile.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "data/JsonUtil.h"
#include "data/LevelTables.h"
#include "tests/client/support/TestData.h"
#include "ui/growth/bag/BagRules.h"
#include "ui/growth/bag/BoardLayer.h"
#include "ui/growth/bag/GrearLayer.h"
#include "ui/growth/bag/NewBackPackLayer.h"
#include "ui/kit/CTableView.h"
#include "ui/kit/GameTheme.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/UserControl.h"

namespace kx {
namespace {

class BagTest : public testing::Test {
protected:
    BagTest() {
        test::loadSamplePack();
        applyTheme();
        UserControl::ShareUserControl().initialize();
        role.profession = 1;
        role.roleRank = 1;
        // The lowest experience of level 8, so taking away a single point drops the role to level
        // 7.
        role.exp = LevelLib::getInstance()->getMinExp(8);
        role.magicStones.assign(RoleProfile::kBodyPartCount, "");
    }

    /// The board's visible buttons; a grey one stands in brackets.
    static std::string buttonsOf(const std::string& itemId) {
        BoardLayer* board = BoardLayer::create();
        board->SetItemInfo(BoardKind::Item, itemId);
        std::string shown;
        for (const std::string name : {"Sell", "GetPath", "UseAll", "Use"}) {
            const ui::Widget* button = board->find("Item" + name + "Btn");
            if (button->isShown()) shown += button->isTouchable() ? ' ' + name : " [" + name + ']';
        }
        return shown;
    }

    // Searches depth first, the node itself before its children, and returns null when no node has
    // the type.
    template <class T>
    static T* first(Node* root) {
        if (auto* found = dynamic_cast<T*>(root)) return found;
        for (Node* child : root->children()) {
            if (T* found = first<T>(child)) return found;
        }
        return nullptr;
    }

    // Bound before the constructor's body runs, which already uses the role.
    RoleProfile& role = currentRole();
    BackpackManager& bag = BackpackManager::getInstance();
};

TEST_F(BagTest, TheBoardOffersWhatTheItemAllows) {
    bag.addItem("M170001", 9);
    bag.addItem("M170002", 10);
    role.magicStones[1] = "M131002";
    // Gives both fragments a place to be found, so that GetPath depends on the count alone: 9
    // pieces show it, 10 show Use.
    for (const char* fragment : {"M170001", "M170002"}) ItemLib::descs.find(fragment)->searchId = {1001010};
    const std::pair<const char*, const char*> cases[]{
        {"M190001", ""},
        {"M110001", " Sell GetPath"},
        {"M120601", " Sell UseAll Use"},
        {"M120604", " Sell"},
        {"M150001", " UseAll Use"},
        {"M170001", " Sell GetPath"},  // A piece short.
        {"M170002", " Sell Use"},
        {"M131001", " Sell Use"},
        {"M131002", " Sell [Use]"},  // Its slot is taken.
        {"M132001", " Sell [Use]"},  // Of another rank.
        {"unknown", ""},
    };
    for (const auto& [id, buttons] : cases) EXPECT_EQ(buttonsOf(id), buttons) << id;

    // With no slots at all the stone cannot be placed, so Use turns grey instead of the lookup
    // running past the end of the list.
    role.magicStones.clear();
    EXPECT_EQ(buttonsOf("M131001"), " Sell [Use]");
}

TEST_F(BagTest, InlayingAllNeedsAStoneOfTheRankAFreeSlotAndTheLevel) {
    // Owned, but of another rank, so it offers nothing.
    bag.addItem("M132001", 1);
    EXPECT_EQ(nextStoneAction(role), StoneAction::None);
    bag.addItem("M131001", 1);
    EXPECT_EQ(nextStoneAction(role), StoneAction::InlayAll);
    // One point short of the level blocks inlaying.
    --role.exp;
    EXPECT_EQ(nextStoneAction(role), StoneAction::None);
    // Eight filled slots allow advancing even though the level is still one point short. A list of
    // seven does not count as full.
    role.magicStones.assign(8, "M131001");
    EXPECT_EQ(nextStoneAction(role), StoneAction::Advance);
    role.magicStones.pop_back();
    EXPECT_EQ(nextStoneAction(role), StoneAction::None);
}

TEST_F(BagTest, TheGearScreenBearsShortListsAndRanksWithoutStones) {
    // A single worn id that matches nothing in the bag; the slot falls back to its placeholder
    // picture.
    role.wornEquips = {77};
    role.magicStones.clear();
    role.roleRank = 14;
    GrearLayer* gear = GrearLayer::create();
    EXPECT_EQ(gear->nodeNamed("Equip_1")->displayedPicture(), "pics/UI/equipicon-dt011.png");
    gear->menuMagicStone();
    EXPECT_EQ(gear->nodeNamed("mstoneicon-dt018")->displayedPicture(), "pics/UI/mstoneicon-dt018.png");
    EXPECT_TRUE(gear->nodeNamed("xq")->isShown());

    // This rank has no stones, so the top-rank label replaces the stone and its details on the
    // same, already open screen.
    role.roleRank = 15;
    gear->menuMagicStone();
    EXPECT_TRUE(gear->nodeNamed("lbTopRank")->isShown());
    EXPECT_FALSE(gear->nodeNamed("xq")->isShown());
    EXPECT_FALSE(gear->nodeNamed("mstoneicon-dt018")->isShown());
}

TEST_F(BagTest, PagesAndDotsFollowTheBag) {
    const Json::Value piece = JsonUtil::parseJson(R"({"id":"E11010001","e":0,"s":0})").value();
    // One more piece than a page of 20 holds, which forces a second page.
    for (int number = 1; number <= 21; ++number) bag.addEquip(EquipStruct::createWithJson(number, piece));
    NewBackPackLayer* window = NewBackPackLayer::create();
    const CTableView& pages = *first<CTableView>(window);
    const PagePoint& dots = *first<PagePoint>(window);
    postNotification("SwitchBackPackPage", 1);
    EXPECT_EQ(dots.current(), 1);
    // Only the page in view has a cell; the other is not kept.
    EXPECT_EQ(pages.cellAt(0), nullptr);
    ASSERT_NE(pages.cellAt(1), nullptr);
    // Slots are tagged by their index in the whole bag, so the 21st piece has tag 20 yet sits in
    // the first place of its page.
    EXPECT_EQ(pages.cellAt(1)->childByTag(20)->position(), bagSlotCentre(0));

    // Removing the last piece of page 1 removes the page itself, and the window must fall back to
    // page 0 once notified.
    bag.deleteEquip(21);
    postNotification("packEquipChange");
    EXPECT_EQ(dots.items().size(), 1u);
    EXPECT_EQ(dots.current(), 0);
    EXPECT_NE(pages.cellAt(0), nullptr);
}

}  // namespace
}  // namespace kx
