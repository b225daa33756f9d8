/*
 * Remembers one walking request and turns it into a target in the city being shown. findPath
 * stores the type and target, and the getters work out mission, city and NPC from them afresh on
 * each call, so nothing derived goes stale. Requests for a window open it at once and leave the
 * remembered walk alone. findPathEnd clears the request when the role reaches the right NPC.
 */
#include "world/city/PathfindManager.h"

#include "core/util/StringUtil.h"
#include "data/MissionTables.h"
#include "data/RoleTables.h"
#include "data/TaskTables.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "ui/kit/WeakTips.h"
#include "world/city/BaseCity.h"
#include "world/city/CityScreens.h"
#include "world/city/ItemSources.h"
#include "world/city/MapLayer.h"
#include "world/city/NpcEntity.h"

namespace kx {
namespace {

using enum PathfindType;

constexpr int kNoMissionDropsIt = 70;
constexpr int kCityIsClosed = 101;

// City 2 gives 100201, the id of its mission gate.
constexpr int gateOf(int cityId) {
    return 100001 + 100 * cityId;
}

bool leadsToGate(PathfindType type) {
    return type == TaskMission || type == ItemSource || type == Mission;
}

NpcEntity* npcOfType(const BaseCity& city, NpcType type) {
    const auto found =
        std::ranges::find(city.npcs(), type, [](const NpcEntity* npc) { return npc->getNpcDesc().type; });
    return found == city.npcs().end() ? nullptr : *found;
}

}  // namespace

PathfindManager& PathfindManager::getInstance() {
    return singleton<PathfindManager>();
}

void PathfindManager::findPath(PathfindType type, int target, std::string itemId) {
    switch (type) {
        case None:
            type_ = type, target_ = target;
            if (BaseCity* city = currentCity()) city->setTargetNpc(nullptr, true);
            return;
        case Npc:
        case TaskGiver:
        // The request is stored before walk(), which takes no arguments and finds its target
        // through these fields.
        case TaskTaker: type_ = type, target_ = target; return walk();
        case TaskMission:
        case Mission: type_ = type, target_ = target; return goToMission(getTargetPve());
        case ItemSource: return goToSourceOf(std::move(itemId));
        case Undefined: return logLine("pathfind window not defined");
        case Arena: return CityScreens::openArena();
        case TaskWindow:
            if (const TaskDescribe* task = TaskDescribeLib::getTaskDesc(target)) CityScreens::openGrowth(task->cKey);
            return;
        case Trials: return CityScreens::openMissions(PveMode::Trial, kNone);
        case Seals: return CityScreens::openMissions(PveMode::Seal, kNone);
    }
}

void PathfindManager::walk() {
    // A target without a city gives kNone, which isMapOpen refuses, so it brings up this same
    // prompt.
    if (!MapLayer::isMapOpen(getTargetCity())) return WeakTipEnum::showPromptWithRetCode(kCityIsClosed);
    if (BaseCity* city = currentCity()) city->walkTo(getTargetNpc());
}

void PathfindManager::goToMission(int missionId) {
    const AreaDesc* area = areaOfMission(missionId);
    if (!area) return;
    // A story mission is walked to by way of type_ and target_, not missionId, so they must be set
    // by now. Trials and seals have no gate in the street and open directly.
    if (area->type == PveMode::Story) return walk();
    if (currentCity() && (area->type == PveMode::Trial || area->type == PveMode::Seal)) {
        CityScreens::openMissions(area->type, missionId);
    }
}

void PathfindManager::goToSourceOf(std::string itemId) {
    const int missionId = bestSourceOf(itemId);
    const AreaDesc* area = areaOfMission(missionId);
    // Only a walk is remembered.
    const bool isWalk = area && area->type == PveMode::Story;
    // target_ may keep an older value, as no getter reads it for ItemSource or None. When no
    // mission fits, missionId is -1, area is null, and the request is dropped before the prompt.
    type_ = isWalk ? ItemSource : None;
    itemId_ = isWalk ? std::move(itemId) : std::string();
    if (!area) return WeakTipEnum::showPromptWithRetCode(kNoMissionDropsIt);
    goToMission(missionId);
}

void PathfindManager::switchPathFind(bool on) {
    // Only the change from off to on repeats the request; switching on twice does not start a
    // second walk. With nothing remembered, the type is None and the city's target is cleared.
    if (on && !isOn_) findPath(type_, target_, itemId_);
    isOn_ = on;
}

void PathfindManager::findPathEnd(int npcId) {
    const NpcDescribe* npc = NpcDescLib::getNpcDesc(npcId);
    // For a mission any gate NPC will do; otherwise it must be the very NPC. Passing through the
    // portal therefore leaves the request alive for the next city.
    const bool hasArrived = leadsToGate(type_) ? npc && npc->type == NpcType::Pve : npcId == getTargetNpcId();
    if (hasArrived) type_ = None, target_ = kNone;
}

int PathfindManager::getTargetTask() const {
    return type_ == TaskGiver || type_ == TaskTaker ? target_ : kNone;
}

int PathfindManager::getTargetPve() const {
    if (type_ == Mission) return target_;
    // Worked out again on each call, so the answer can change as the role's mission records do.
    if (type_ == ItemSource) return bestSourceOf(itemId_);
    const TaskDescribe* task = type_ == TaskMission ? TaskDescribeLib::getTaskDesc(target_) : nullptr;
    return task ? StringUtil::strToInt(task->targetId) : kNone;
}

int PathfindManager::getTargetCity() const {
    // getTargetNpcId calls back here only for ways that lead to a gate, and those skip this
    // branch, so the two never recurse endlessly.
    if (!leadsToGate(type_)) {
        const int npcId = getTargetNpcId();
        return npcId == kNone ? kNone : NpcDescLib::getNpcCity(npcId);
    }
    if (type_ == TaskMission) {
        const TaskDescribe* task = TaskDescribeLib::getTaskDesc(target_);
        if (!task || task->cKey != "passPVEPoints") return kNone;
    }
    const AreaDesc* area = areaOfMission(getTargetPve());
    // For a task or a chosen mission only story areas count, since trials and seals are not
    // reached on foot.
    return area && (type_ == ItemSource || area->type == PveMode::Story) ? area->city : kNone;
}

int PathfindManager::getTargetNpcId() const {
    if (type_ == Npc) return target_;
    if (leadsToGate(type_)) {
        const int cityId = getTargetCity();
        return cityId == kNone ? kNone : gateOf(cityId);
    }
    // The test on getTargetTask keeps target_ from being read as a task id for other types.
    const TaskDescribe* task = getTargetTask() == kNone ? nullptr : TaskDescribeLib::getTaskDesc(target_);
    if (!task) return kNone;
    return type_ == TaskGiver ? task->receiveNPCId : task->completeNPCId;
}

NpcEntity* PathfindManager::getTargetNpc() const {
    const BaseCity* city = currentCity();
    const int cityId = getTargetCity();
    if (!city || cityId == kNone) return nullptr;
    // While the role is in city 1 and the target in city 3, the walk goes to the portal of city 1;
    // it is null if that city has none.
    if (cityId != city->cityId()) return npcOfType(*city, NpcType::Map);
    return leadsToGate(type_) ? npcOfType(*city, NpcType::Pve) : city->findNpc(getTargetNpcId());
}

}  // namespace kx
