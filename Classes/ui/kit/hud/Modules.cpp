/*
 * Maps module ids and HUD windows to functions that open them. Two constant tables, one keyed by
 * id and one by HudWindow, hold plain function pointers, and openModule and openWindow look up a
 * row through openRow and call it. The rows are mostly instances of the small templates below,
 * which create a window, show it and, where needed, pick a page or tab. Trials and Seals differ:
 * they enter the mission selection scene instead of showing a window.
 */
#include "ui/kit/hud/Modules.h"

#include <map>

#include "core/app/SceneManager.h"
#include "data/MissionTables.h"
#include "ui/growth/bag/BackPackLayer.h"
#include "ui/growth/bag/NewBackPackLayer.h"
#include "ui/growth/cards/CardLayer.h"
#include "ui/growth/compose/SkillCombine.h"
#include "ui/growth/draw/SkillCard.h"
#include "ui/growth/fashions/FashionLayer.h"
#include "ui/growth/fates/FindFateLayer.h"
#include "ui/growth/horcrux/NewHorcruxLayer.h"
#include "ui/growth/spirit/GodLayer.h"
#include "ui/kit/UITools.h"
#include "ui/kit/hud/SubInterfaceLayer.h"
#include "ui/kit/settings/NoticeLayer.h"
#include "ui/kit/settings/SettingsLayer.h"
#include "ui/missions/arena/ArenaLayer.h"
#include "ui/missions/ladder/LadderLayer.h"
#include "ui/missions/rankings/RankingList.h"
#include "ui/missions/survival/UISurvivalModeLayer.h"
#include "ui/social/activities/ActivityLayer.h"
#include "ui/social/chat/ChatLayer.h"
#include "ui/social/exchange/UIExchangeGold.h"
#include "ui/social/friends/UIFriend.h"
#include "ui/social/mail/MailLayer.h"
#include "ui/social/recharge/RechargeLayer.h"
#include "ui/social/recharge/UIFirstChargeLayer.h"
#include "ui/social/rewards/RewardLayer.h"
#include "ui/social/shop/ShopLayer.h"
#include "ui/social/signin/SignInLayer.h"
#include "ui/social/tasks/DailyTaskLayer.h"
#include "ui/social/tasks/TaskLayer.h"
#include "ui/social/vip/VipLayer.h"
#include "ui/social/vitality/VitalityLayer.h"

namespace kx {
namespace {

using Opener = void (*)();

// Each instance is a plain function without state, so its address fits the Opener pointer that the
// tables store.
template <class Window>
void open() {
    showWindow(Window::create());
}

// The position is fixed at compile time. Modules 39 and 40 pass their own id on as the position,
// while module 16 passes kBuiltInList, so a new group needs the right argument as well as the
// right key.
template <int position>
void openGroup() {
    showWindow(SubInterfaceLayer::create())->setModularIdByPosition(position);
}

// The tab is switched on the window that showWindow hands back; when that is null, nothing is
// switched.
template <GearTab tab>
void openBag() {
    if (NewBackPackLayer* bag = showWindow(NewBackPackLayer::create())) bag->switchGearTab(tab);
}

// Attributes and Physique are two pages of one window, so their rows differ only in the template
// argument.
template <BackPackTab page>
void openRolePage() {
    if (BackPackLayer* window = showWindow(BackPackLayer::create())) window->createPage(page);
}

// The Rewards row of kModules opens the same layer through open, without choosing a tab.
template <RewardEnum tab>
void openRewards() {
    if (RewardLayer* window = showWindow(RewardLayer::create())) window->SetActiveWardIndex(tab);
}

// clang-format off
const std::map<int, Opener> kModules{
    // The pop-ups of the group icons.
    {Module::GrowthGroup, openGroup<SubInterfaceLayer::kBuiltInList>},
    {Module::CompetitionGroup, openGroup<Module::CompetitionGroup>},
    {Module::ChallengeGroup, openGroup<Module::ChallengeGroup>},

    // Missions and competition.
    {Module::Arena, open<ArenaLayer>},
    {Module::Ladder, open<LadderLayer>},
    {Module::Rankings, open<RankingList>},
    {Module::Trials, [] { SceneManager::enterSelectMissionScene(PveMode::Trial); }},
    {Module::Seals, [] { SceneManager::enterSelectMissionScene(PveMode::Seal); }},
    {Module::Survival, open<UISurvivalModeLayer>},

    // Cards.
    {Module::Cards, open<CardLayer>},
    {Module::CardDraw, open<SkillCard>},
    {Module::Composition, open<SkillCombine>},

    // The bag.
    {Module::Backpack, open<NewBackPackLayer>},
    {Module::Attributes, openRolePage<BackPackTab::Attributes>},
    {Module::Physique, openRolePage<BackPackTab::Physique>},

    // Growth.
    {Module::FindFate, open<FindFateLayer>},
    {Module::Fashions, open<FashionLayer>},
    {Module::Spirit, open<GodLayer>},
    {Module::Horcrux, open<NewHorcruxLayer>},

    // Tasks and friends.
    {Module::Tasks, open<TaskLayer>},
    {Module::DailyTasks, open<DailyTaskLayer>},
    {Module::Friends, open<UIFriend>},

    // Rewards.
    {Module::Rewards, open<RewardLayer>},
    {Module::Activities, open<ActivityLayer>},
    {Module::Vitality, open<VitalityLayer>},
    {Module::SignIn, open<SignInLayer>},

    // Commerce.
    {Module::Shop, open<ShopLayer>},
    {Module::Recharge, open<RechargeLayer>},
    {Module::FirstCharge, open<UIFirstChargeLayer>},
    {Module::GoldExchange, open<UIExchangeGold>},

    // The game itself.
    {Module::Settings, open<SettingsLayer>},
};

// The key is a scoped enum, which does not convert to int, so a HudWindow cannot slip into
// openModule, nor a module id into openWindow.
const std::map<HudWindow, Opener> kWindows{
    {HudWindow::BagEquipment, openBag<GearTab::Equipment>},
    {HudWindow::BagStones, openBag<GearTab::MagicStones>},
    {HudWindow::Chat, open<ChatLayer>},
    {HudWindow::Mail, open<MailLayer>},
    {HudWindow::Notices, open<NoticeLayer>},
    {HudWindow::Vip, open<VipLayer>},
    {HudWindow::LoginRewards, openRewards<RewardEnum::LoginDays>},
    {HudWindow::ArenaRewards, openRewards<RewardEnum::ArenaRank>},
    {HudWindow::VipGifts, openRewards<RewardEnum::VipGifts>},
};
// clang-format on

template <class Key>
void openRow(const std::map<Key, Opener>& table, Key key) {
    // Looking up with find lets an unknown key pass quietly: openModule(7) matches no row and does
    // nothing.
    if (const auto row = table.find(key); row != table.end()) row->second();
}

}  // namespace

void openModule(int module) {
    openRow(kModules, module);
}

void openWindow(HudWindow window) {
    openRow(kWindows, window);
}

}  // namespace kx
