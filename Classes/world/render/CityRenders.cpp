/*
 * Makes city figures answer taps and shows task markers above NPCs. Each tick works out the wanted
 * marker from the player's main task list, and drawing swaps the effect only when it differs from
 * the shown one. Taps count only on the visible body and are passed to onTapped.
 */
#include "world/render/CityRenders.h"

#include "data/RoleTables.h"
#include "data/TaskTables.h"
#include "data/TextManager.h"
#include "world/entity/BaseEntity.h"
#include "world/render/FilterSprite.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr int kRoleTouchPriority = 2;
constexpr int kNpcTouchPriority = 3;
constexpr Color kNpcName{0, 255, 0};
constexpr float kNpcNameSize = 22;
constexpr float kNpcNameY = 220;
constexpr float kMarkerY = 260;
constexpr int kMarkerDepth = 101;

/// By `TaskMarker`.
constexpr const char* kMarkerEffects[] = {nullptr,      "headTips_5", "headTips_3",
                                          "headTips_1", "headTips_4", "headTips_2"};

// The giver matters only while a task is offered, the completer afterwards. If NPC 7 gives a main
// task and NPC 9 completes it, 7 shows MainOffered; once accepted, 9 shows Running and 7 nothing.
TaskMarker markerFor(int npcId, const TaskDescribe& task, int state) {
    const bool isMain = task.type == TaskKind::kMain;
    if (!isMain && task.type != TaskKind::kSide) return TaskMarker::None;
    if (state == TaskState::kOffered && task.receiveNPCId == npcId)
        return isMain ? TaskMarker::MainOffered : TaskMarker::SideOffered;
    if (task.completeNPCId != npcId) return TaskMarker::None;
    if (state == TaskState::kFinished) return isMain ? TaskMarker::MainFinished : TaskMarker::SideFinished;
    return state >= TaskState::kAccepted ? TaskMarker::Running : TaskMarker::None;
}

}  // namespace

TaskMarker taskMarkerOf(int npcId, const TaskList& tasks) {
    TaskMarker marker = TaskMarker::None;
    for (const TaskStructure& task : tasks) {
        if (const TaskDescribe* desc = TaskDescribeLib::getTaskDesc(task.taskId))
            marker = std::max(marker, markerFor(npcId, *desc, task.state));
    }
    return marker;
}

bool NpcRender::init() {
    setTouchPriority(kNpcTouchPriority);
    // An NPC lets the touch travel on to others even after reacting to it.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void NpcRender::initRender(BaseEntity* drawn) {
    BaseRender::initRender(drawn);
    // firstUpdate and onTick both look things up by this id, so it must be set before them.
    npcId_ = static_cast<const NpcDescribe*>(drawn->desc)->npcId;
    body->setName(fmt::format("npc:{}", npcId_));
}

void NpcRender::firstUpdate() {
    addShadow();
    addNamePlate(tr(fmt::format("NPC.N{}.name", npcId_)), kNpcNameSize, kNpcName)->setY(kNpcNameY);
}

void NpcRender::onTick(float dt) {
    BaseRender::onTick(dt);
    wanted_ = taskMarkerOf(npcId_, TaskManager::getInstance().mainTasks);
}

void NpcRender::onFrame(float dt) {
    BaseRender::onFrame(dt);
    // While hidden, the exchange is not evaluated, so shown_ keeps the old value and the change is
    // made once the figure is visible.
    if (!isVisible() || std::exchange(shown_, wanted_) == wanted_) return;
    // Clearing marker_ here matters when the new marker is None, as nothing then replaces the
    // removed node.
    removeChild(std::exchange(marker_, nullptr));
    if (const char* effect = kMarkerEffects[static_cast<size_t>(shown_)]) {
        marker_ = addChildAt(EffectManager::getInstance().getAnimEffect(effect, 0, 1), {0, kMarkerY}, kMarkerDepth);
        marker_->setName(std::string(kMarkerName));
    }
}

bool NpcRender::onTouchBegan(const Touch& touch) {
    if (!isOnBody(touch)) return false;
    if (onTapped) onTapped();
    return true;
}

bool CityRoleRender::init() {
    setTouchPriority(kRoleTouchPriority);
    setTouchEnabled(true);
    return true;
}

bool CityRoleRender::onTouchBegan(const Touch& touch) {
    // A miss returns false and leaves the touch to others; a hit claims it even when onTapped is
    // empty.
    if (!isOnBody(touch)) return false;
    if (onTapped) onTapped(touch.location);
    return true;
}

}  // namespace kx
