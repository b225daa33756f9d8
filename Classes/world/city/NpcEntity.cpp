/*
 * Puts an NPC in the street and decides what it opens. A tap makes the city walk the role to it,
 * and npcHandler then closes the pathfinder's request and opens the mission scene, the world map
 * or a task screen by the NPC's type.
 */
#include "world/city/NpcEntity.h"

#include "core/player/TaskManager.h"
#include "data/MissionTables.h"
#include "data/RoleTables.h"
#include "data/TaskTables.h"
#include "world/city/BaseCity.h"
#include "world/city/CityScreens.h"
#include "world/city/PathfindManager.h"
#include "world/render/CityRenders.h"

namespace kx {
namespace {

// Half the width and depth of the talking area, edges excluded: 49 to the side is near enough, 50
// is not.
constexpr Vec2 kReach{50, 25};
/// At any depth of the street.
constexpr float kPortalReach = 100;
constexpr float kRoomBehindStreet = 20;

}  // namespace

bool NpcEntity::initNpc(int npcId, Vec2 place) {
    desc = NpcDescLib::getNpcDescWithLoad(npcId);
    if (!desc) return false;
    isTargetable = EntityKind::Npc;
    state = RoleState::Standing;
    setPosition(place);
    NpcRender* figure = NpcRender::create();
    figure->onTapped = [this] { currentCity()->walkTo(this); };
    setRender(figure);
    return true;
}

const NpcDescribe& NpcEntity::getNpcDesc() const {
    // The cast holds because initNpc fills desc from NpcDescLib; call this only after it has
    // succeeded.
    return static_cast<const NpcDescribe&>(*desc);
}

float NpcEntity::getApproximateY(float wanted) {
    // If the base limits a wanted 130 to 100, the result is 120; a wanted 110 stays 110.
    return std::min(BaseEntity::getApproximateY(wanted) + kRoomBehindStreet, wanted);
}

bool NpcEntity::isWithinReach(Vec2 place) const {
    if (getNpcDesc().type == NpcType::Map) return std::abs(place.x - x) < kPortalReach;
    return std::abs(place.x - x) < kReach.x && std::abs(place.y - y) < kReach.y;
}

void NpcEntity::npcHandler() const {
    PathfindManager& navigation = PathfindManager::getInstance();
    // Both are read before findPathEnd, which may clear the request and leave kNone behind.
    const int mission = navigation.getTargetPve();
    const int task = navigation.getTargetTask();
    navigation.findPathEnd(getNpcDesc().npcId);

    switch (getNpcDesc().type) {
        case NpcType::Pve: return CityScreens::openMissions(PveMode::Story, mission);
        // The city can be asked for after findPathEnd, since reaching the portal does not end a
        // way that leads on to another city. If the portal itself was the target, this is kNone
        // and the map just opens.
        case NpcType::Map: return CityScreens::openWorldMap(navigation.getTargetCity());
        case NpcType::Quest: return talk(task);
        case NpcType::Unknown: return;
    }
}

void NpcEntity::talk(int targetTaskId) const {
    TaskManager& tasks = TaskManager::getInstance();
    const int npcId = getNpcDesc().npcId;
    const TaskStructure* task = tasks.getTaskById(targetTaskId);
    if (const TaskDescribe* row = task ? TaskDescribeLib::getTaskDesc(targetTaskId) : nullptr) {
        // Only the task being pathed to is looked at here; without one, or if neither case fits,
        // the talk falls back to the task list.
        if (row->cKey == "useItem" && task->state >= TaskState::kAccepted) return CityScreens::openBackpack();
        if (task->state == TaskState::kFinished && row->completeNPCId == npcId) {
            return CityScreens::openHandIn(npcId, targetTaskId);
        }
    }
    if (!tasks.mainTasks.empty()) CityScreens::openTaskList(npcId);
}

}  // namespace kx
