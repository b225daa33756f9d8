/*
 * Answers questions about the role from its own containers and the static level and area tables.
 * Most lookups return a pointer into a container, or null when nothing is there, so a result must
 * not be kept across a change to that container. The ticker's queues are used in two steps: look
 * at the first message, then remove it.
 */
#include "core/player/RoleProfile.h"

#include <algorithm>
#include <iterator>

#include "core/player/PlayerManager.h"
#include "data/LevelTables.h"
#include "data/MissionTables.h"
#include "engine/base/Singleton.h"

namespace kx {
namespace {

// Signed sizes let a negative index fail the test instead of wrapping round. A const list yields a
// pointer to const.
template <class List>
auto* elementAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// With no role set, callers share one fallback object, so they need no null check.
RoleProfile& currentRole() {
    RoleProfile* role = PlayerManager::sharedManager().roleProfile;
    return role ? *role : singleton<RoleProfile>();
}

int RoleProfile::level() const {
    return LevelLib::getInstance()->getLevel(exp);
}

// Pass a real piece's number: 0 would match an empty position.
bool RoleProfile::wearsEquip(int number) const {
    return std::ranges::find(wornEquips, number) != wornEquips.end();
}

ObjFatePackCell* RoleProfile::GetObjFatePackCell(int index) {
    return elementAt(fateBag, index);
}

ObjFatePackCell* RoleProfile::GetLinShiObjFatePackCell(int index) {
    return elementAt(tempFateCells, index);
}

int RoleProfile::GetModularOpenInfor(int module) const {
    const int* state = elementAt(modularOpen, module);
    return state ? *state : 0;
}

ObjArena* RoleProfile::GetObjArena(int index) {
    return elementAt(arenaList, index);
}

ObjArena* RoleProfile::GetRankInfor(int index) {
    return elementAt(rankList, index);
}

ObjArenaRecord* RoleProfile::GetObjArenaRecord(int index) {
    return elementAt(arenaRecords, index);
}

// Modes without a map here, such as Dungeon, give null. Replacing a mission through mergeMissions
// keeps the pointer valid, but readMissions clears the map and ends it.
ObjMission* RoleProfile::getObjMission(int missionId, PveMode mode) {
    const auto findIn = [missionId](std::map<int, ObjMission>& progress) {
        const auto found = progress.find(missionId);
        return found == progress.end() ? nullptr : &found->second;
    };
    switch (mode) {
        case PveMode::Story: return findIn(missions);
        case PveMode::Trial: return findIn(missionsSecond);
        case PveMode::Seal: return findIn(missionsThird);
        default: return nullptr;
    }
}

ObjChatMessage* RoleProfile::GetServerMessageListCatchFirst() {
    return elementAt(serverMessageQueue, 0);
}

ObjChatMessage* RoleProfile::GetPlayerMessageListCatchFirst() {
    return elementAt(playerMessageQueue, 0);
}

void RoleProfile::RemoveServerMessageListFirst() {
    // Popping an empty deque is undefined. Removal also invalidates the pointer to that first
    // message.
    if (!serverMessageQueue.empty()) serverMessageQueue.pop_front();
}

void RoleProfile::RemovePlayerMessageListCatchFirst() {
    if (!playerMessageQueue.empty()) playerMessageQueue.pop_front();
}

std::vector<ObjChatMessage> RoleProfile::GetObjChatMessageList(int channel) const {
    std::vector<ObjChatMessage> lines;
    std::ranges::copy_if(chatMessages, std::back_inserter(lines),
                         [channel](const ObjChatMessage& line) { return line.channel == channel; });
    return lines;
}

std::vector<const AreaDesc*> RoleProfile::GetObjMultiScriptList() {
    std::vector<const AreaDesc*> dungeons;
    for (const auto& [id, area] : AreaLib::descs) {
        // `area` is a reference, so the pointers lead into the table itself.
        if (area.type == PveMode::Dungeon) dungeons.push_back(&area);
    }
    return dungeons;
}

}  // namespace kx
