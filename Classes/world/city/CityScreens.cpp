/*
 * Carries out what the city, its NPCs and the pathfinder ask of the screens. Nearly every function
 * first asks cityHud() for the layer to draw on and does nothing when that is null; openMissions
 * goes straight to SceneManager instead. The role profile is the shared state: its guide id holds
 * back the talking screens, and its reopen flags bring back a screen after a change of scene.
 */
#include "world/city/CityScreens.h"

#include "core/app/PlatformSDK.h"
#include "core/app/SceneManager.h"
#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "ui/kit/hud/MainLayer.h"
#include "ui/kit/settings/NoticeLayer.h"
#include "ui/social/friends/UIFriend.h"
#include "ui/social/tasks/ConversionLayer.h"
#include "ui/social/tasks/TaskListLayer.h"
#include "world/city/BaseCity.h"
#include "world/city/CityRoleEntity.h"
#include "world/city/MapLayer.h"

namespace kx::CityScreens {
namespace {

/// Up to this main task the guide has the screen to itself.
constexpr int kLastGuidedTask = 10040;
/// In later guides an NPC's words would cut across the guide's own.
constexpr int kLastSilentGuide = 3;
constexpr int kWindowZ = 13;

constexpr std::pair<std::string_view, int> kModuleOfGoal[] = {
    {"strengthenHorcrux", Module::Horcrux}, {"trainingGods", Module::Spirit}, {"strengthenPhysique", Module::Physique},
    {"refiningSoul", Module::FindFate},     {"devourCards", Module::Cards},
};

bool isGuideSilent() {
    return currentRole().guideId <= kLastSilentGuide;
}

void open(int module) {
    if (cityHud()) openModule(module);
}

// Runs one frame after openOnArrival. A front main task of 10040 still counts as guided, 10041
// does not, and an empty task list counts as not guided.
void openWhatIsDue() {
    RoleProfile& role = currentRole();
    const TaskList& tasks = TaskManager::getInstance().mainTasks;
    const bool isGuided = !tasks.empty() && tasks.front().taskId <= kLastGuidedTask;

    const bool hasTimeToRead = tasks.empty() || (!isGuided && isGuideSilent());
    // The exchange comes first in the condition, so the first arrival marks the board as shown
    // even when the role is guided or has no notices.
    if (!std::exchange(NoticeLayer::showed, true) && hasTimeToRead && !role.notices.empty())
        openWindow(HudWindow::Notices);
    // Testing isGuided first keeps the flag set while the guide is running, so the growth window
    // can still open on a later arrival.
    if (!isGuided && std::exchange(role.reopenSubInterface, false)) open(Module::GrowthGroup);
    if (role.reopenArena) open(Module::Arena);
    if (std::exchange(role.reopenLadder, false)) open(Module::Ladder);
}

}  // namespace

void openOnArrival() {
    // The city's scene comes on stage only with the next frame.
    if (MainLayer* hud = cityHud()) hud->scheduleOnce("arrival", 0, openWhatIsDue);
}

void showAutoWalk(bool walking) {
    if (MainLayer* hud = cityHud()) hud->addGlintAction(walking);
}

void checkSupportNews() {
    if (MainLayer* hud = cityHud(); hud && PlatformSDK::getNewIm()) hud->setClientNewsTitle(true);
}

void openMissions(PveMode mode, int missionId) {
    SceneManager::enterSelectMissionScene(mode, missionId);
}

void openWorldMap(int cityId) {
    MainLayer* hud = cityHud();
    // A map that cannot be created comes back as null and is skipped below. A negative city leaves
    // the map open for the player to choose; the city the role is already in makes animtionMove
    // close it again.
    MapLayer* map = hud ? hud->addChild(MapLayer::create(), kWindowZ) : nullptr;
    if (map && cityId >= 0) map->animtionMove(cityId);
}

void openTaskList(int npcId) {
    // The old list goes even when the guide then keeps the new one from opening, and two lists
    // never stack.
    if (MainLayer* hud = cityHud()) hud->removeTaskList();
    if (isGuideSilent()) TaskListLayer::open(npcId);
}

void openHandIn(int npcId, int taskId) {
    if (!cityHud() || !isGuideSilent()) return;
    currentRole().pendingTaskNpcId = npcId;
    ConversionLayer::play(*cityHud(), taskId, ConversionLayer::Script::HandIn,
                          ConversionLayer::EndAction::HandInOnArrival);
}

void openPlayerMenu(const CityRoleEntity& player, Vec2 finger) {
    using Page = FriendListButton::Page;
    constexpr int kCardTag = 118;
    constexpr int kCardZ = 10000;
    MainLayer* hud = cityHud();
    if (!hud || !currentCity()) return;
    // Removing by tag first keeps one card at a time, so a tap on another player replaces the
    // card.
    hud->removeChildByTag(kCardTag);
    FriendListButton* card = hud->addChild(FriendListButton::create(), kCardZ, kCardTag);
    if (!card) return;
    currentRole().selectedName = player.name;
    card->setPid(player.pid);
    card->setRoleId(player.cityRoleId);
    card->setName(player.name);
    // Friendship outranks the blacklist: a player on both lists gets the Friend page.
    const Page unlessFriend = UIFriend::isInBlack(player.cityRoleId) ? Page::Blacklisted : Page::Stranger;
    card->setPage(UIFriend::isInFriend(player.cityRoleId) ? Page::Friend : unlessFriend);
    card->addListener();
    card->useOwnListener();
    card->placeBeside(finger, player.y);
}

void openArena() {
    open(Module::Arena);
}

void openBackpack() {
    open(Module::Physique);
}

void openGrowth(std::string_view goal) {
    for (const auto& [key, module] : kModuleOfGoal) {
        if (key == goal) open(module);
    }
}

}  // namespace kx::CityScreens
