/*
 * Checks the main screen's hud and two rules that feed it: when the weapon may evolve and how a
 * gain in fight value is rolled up. HudTest prepares tables, theme and a role whose modules are
 * all open, but leaves the layer unbuilt. A test first shapes the role, then calls enterStage()
 * and looks up nodes by name. News arrives through the local callback of KAAction, so no
 * connection is needed.
 */
#include <gmock/gmock.h>

#include "core/net/KAAction.h"
#include "core/player/PlayerManager.h"
#include "core/player/RoleProfile.h"
#include "data/GrowthTables.h"
#include "data/JsonUtil.h"
#include "data/LevelTables.h"
#include "data/TaskTables.h"
#include "engine/render/SpriteFrame.h"
#include "tests/client/support/TestData.h"
#include "ui/kit/GameTheme.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/UserControl.h"
#include "ui/kit/hud/FightValueRoll.h"
#include "ui/kit/hud/MainIconBtn.h"
#include "ui/kit/hud/MainLayer.h"
#include "ui/kit/hud/WeaponHint.h"

namespace kx {
namespace {

using testing::ElementsAre;

class HudTest : public testing::Test {
protected:
    HudTest() {
        test::loadSamplePack();
        applyTheme();
        UserControl::ShareUserControl().initialize();
        FrameCache::instance().addSheet("pics/UITexture/city_texture.plist");
        role.profession = 1;
        // Indexed by module id, so 100 entries reach up to the first recharge module, 99.
        role.modularOpen.assign(100, 1);
    }

    // Kept out of the constructor because several tests must change the role before the layer is
    // built from it.
    void enterStage() {
        hud = MainLayer::create();
        hud->onEnter();
    }
    // Tests that only ask for icon ids never build the layer, so there may be nothing to leave.
    ~HudTest() override {
        if (hud) hud->onExit();
    }

    static void postNews(const char* data) { KAAction::localCallback(2000, "HandleNews", *JsonUtil::parseJson(data)); }

    RoleProfile& role = currentRole();
    Ref<MainLayer> hud;
};

TEST_F(HudTest, AGroupShowsItsOpenModulesInTheTablesOrder) {
    role.modularOpen[Module::Cards] = 0;
    role.modularOpen[Module::FindFate] = 2;
    EXPECT_THAT(GetMainIconID(role, IconGroup::Bottom), ElementsAre(2, 3, 0, 16));

    EXPECT_THAT(GetMainIconID(role, IconGroup::Left), ElementsAre(30, 14, 99));
    // This hides module 99 although its entry in modularOpen is still 1.
    role.firstRechargeId = -1;
    EXPECT_THAT(GetMainIconID(role, IconGroup::Left), ElementsAre(30, 14));
    // Thirty entries end at index 29, so module 30 has no entry and counts as closed, while 14
    // stays.
    role.modularOpen.resize(30);
    EXPECT_THAT(GetMainIconID(role, IconGroup::Left), ElementsAre(14));
}

TEST_F(HudTest, TheGuideIsToldWhereEachIconReallyStands) {
    enterStage();
    for (const auto& [id, row] : MainIconLib::GetMainIconDescAll()) {
        const auto* icon = hud->findIfAny<MainIconBtn>("icon:" + std::to_string(row.modularId));
        // Rows without an icon on the layer must answer with the zero point. In the sample table
        // those are the rows whose position is 990 or less.
        const Vec2 expected = icon ? icon->toWorld(icon->size().centre()) : Vec2{};
        EXPECT_EQ(icon != nullptr, row.position > 990) << row.icon;
        EXPECT_EQ(hud->GetIconPos(row.modularId), expected) << row.icon;
    }
}

TEST_F(HudTest, ChoosingAModuleClearsItsNewMark) {
    enterStage();
    const Node* icon = hud->find("icon:99");
    // The mark is a child of the icon, so the count has to be taken before the click that removes
    // it.
    const size_t withSparkle = icon->children().size();
    hud->ClickUI(Module::FirstCharge);
    EXPECT_EQ(icon->children().size(), withSparkle - 1);
}

TEST_F(HudTest, CopesWithTheTopLevelNoQuestAndAnUnknownVipLevel) {
    const LevelLib& curve = *LevelLib::getInstance();
    // The last level has no next one to measure against: the bar must read full and the rest 0.
    // VIP level 999 is absent from the table and must not stop the layer from being built.
    role.exp = curve.getMinExp(curve.maxLevel);
    role.vipLevel = 999;
    enterStage();
    EXPECT_EQ(hud->find<BloodBar>("experienceBar")->value(), 1);
    EXPECT_EQ(hud->find("LoadingBar_Rest")->displayedText(), "0");
    EXPECT_EQ(hud->find("lb_taskName")->displayedText(), "No quest");
}

TEST_F(HudTest, NewsBeyondFiveWaitsAndTheFiftyFirstGoesFirst) {
    role.messageBalls.assign(50, {.type = 1});
    enterStage();
    const auto bubbles = [this] { return hud->nodeNamed("ball")->parent()->children().size(); };
    EXPECT_EQ(bubbles(), 5);

    // The new entry goes to the front of the stored list, which grows to 51, while the bubbles on
    // screen drop from five to four.
    postNews(R"({"addNews": {"t": 3, "n": "Ann"}})");
    EXPECT_EQ(role.messageBalls.front().senderName, "Ann");
    EXPECT_EQ(bubbles(), 4);
    // With 51 entries the valid indices are 0 to 50, so 51 is the first one past the end; neither
    // request may remove anything.
    for (const char* outside : {R"({"index": 51})", R"({"index": -1})"}) postNews(outside);
    EXPECT_EQ(role.messageBalls.size(), 51);
}

TEST(WeaponHint, NeedsTheRankTheMissionsAndANextStage) {
    test::loadSamplePack();
    test::TestFiles().load<WeaponLib>("weapon",
                                      R"({"id": 1, "profession": 1, "level": 1, "evolution": 2, "pve": [10, 21]},
                                                   {"id": 2, "profession": 1, "level": -1})");
    // Builds a new role that meets every condition, then lets the caller spoil one, so each
    // refusal below has a single cause.
    const auto holds = [](const std::function<void(RoleProfile&)>& change) {
        RoleProfile& role = *RoleProfile::create();
        role.profession = role.weaponEvolutionLevel = 1;
        role.roleRank = 2;
        role.missions = {{1, {.missionId = 1, .state = 1}}, {2, {.missionId = 2, .h = 1}}};
        change(role);
        return canEvolveWeapon(role);
    };
    EXPECT_TRUE(holds([](RoleProfile&) {}));
    EXPECT_FALSE(holds([](RoleProfile& role) { role.roleRank = 1; }));
    EXPECT_FALSE(holds([](RoleProfile& role) { role.missions.erase(1); }));
    EXPECT_FALSE(holds([](RoleProfile& role) { role.missions[2].h = 0; }));
    // Level -1 belongs to the second row, which names no further evolution; no row has level 2 or
    // 3.
    for (const int stage : {-1, 2, 3})
        EXPECT_FALSE(holds([=](RoleProfile& role) { role.weaponEvolutionLevel = stage; }));
}

TEST(FightValueRoll, NeverPassesTheGainAndEndsForAny) {
    // The largest int would expose an overflow in the intermediate steps. The bound on the counter
    // turns a roll that never ends into a failure: with steps of 2 from 2, at most 49 values may
    // be shown.
    for (const int gain : {1, 7, 10, 350, 94845, std::numeric_limits<int>::max()}) {
        int counter = 2;
        for (; const auto shown = rolledValue(counter, gain, 987654321); counter += 2) {
            ASSERT_LE(*shown, gain);
            ASSERT_LT(counter, 100);
        }
    }
}

}  // namespace
}  // namespace kx
