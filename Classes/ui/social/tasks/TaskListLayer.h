// An NPC's greeting along the bottom of the city, with the main tasks that it gives or takes back.
#pragma once

#include "core/player/TaskManager.h"
#include "engine/scene/Layer.h"
#include "ui/kit/UITools.h"

namespace kx {

struct TaskDescribe;

/// What the list and the dialogue that follows it have in common.
namespace NpcTalk {
constexpr int kTouchPriority = -129;
constexpr int kZOrder = 12;  ///< Over the HUD's own parts, under its windows.

// What they tell the guide with "ChangeGuideIndex".
constexpr int kGuideInCity = 1;
constexpr int kGuideInDialogue = 2;
constexpr int kGuideInList = 3;
}  // namespace NpcTalk

/// The first three that the NPC has business with; a running task is nobody's.
TaskList tasksOfNpc(const TaskList& tasks, int npcId);

class TaskListLayer : public Layer {
public:
    static TaskListLayer* create() { return make<TaskListLayer>(); }
    /// Replaces the list on the city HUD by this NPC's.
    static void open(int npcId);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// A touch that no widget takes closes the list.
    void onTouchEnded(const Touch& /*touch*/) override { removeFromParent(); }

    int getNPCId() const { return npcId_; }
    void setNPCId(int npcId) { npcId_ = npcId; }
    /// Once, after `setNPCId`.
    void initLayer();
    /// Closes the list, and starts the task's dialogue if it has one now.
    void excuteTask(int taskId);

    /// The state of a main task; `kNoSuchTask` for any other.
    static int getCurStructureState(int taskId);
    static constexpr int kNoSuchTask = -5;
    /// Whether some main task waits for a talk with an NPC.
    static bool hasVaildedTask();

private:
    void showGreeting();
    void initList(const TaskDescribe& quest, int state, int index);

    Ref<ui::Layout> root_;
    int npcId_ = -1;
};

}  // namespace kx
