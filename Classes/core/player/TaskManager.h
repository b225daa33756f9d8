// The role's task lists as the server last sent them, and which tasks the player has seen.
#pragma once

#include <json/forwards.h>

#include <string_view>
#include <vector>

namespace kx {

/// The values of a quest row's "type".
namespace TaskKind {
constexpr int kMain = 1;
constexpr int kSide = 2;
constexpr int kDaily = 3;
constexpr int kVitality = 5;
}  // namespace TaskKind

/// A state of 0 or more is the count reached in a running task.
namespace TaskState {
constexpr int kAccepted = 0;
constexpr int kOffered = -1;
constexpr int kLevelTooLow = -2;
constexpr int kFinished = -3;  ///< And not yet handed in.
}  // namespace TaskState

namespace TaskStage {
constexpr int kOffered = 1;
constexpr int kLevelTooLow = 2;
constexpr int kRunning = 3;
constexpr int kFinished = 4;
}  // namespace TaskStage

/// The integer that "onTaskChange" carries; it has none when nothing changed.
namespace TaskChange {
constexpr int kStateChanged = 1;
constexpr int kNewTask = 10;
}  // namespace TaskChange

struct TaskStructure {
    int kind = 0;
    int taskId = 0;
    int state = 0;     ///< "s"
    int progress = 0;  ///< "l", of daily and vitality tasks: a bounty's stars.
    bool seen = false;
    /// A `TaskStage`, of vitality tasks only.
    int stage = 0;
};

using TaskList = std::vector<TaskStructure>;

class TaskManager {
public:
    /// What `getTaskListByType` takes for the vitality list; it is not `TaskKind::kVitality`.
    static constexpr int kVitalityListType = 6;

    static TaskManager& getInstance();

    /// Takes the list under `key` of a role reply or a sync; posts "taskNeedReload" and "onTaskChange".
    void proccessSync(const Json::Value& holder, std::string_view key);
    /// Gives a vitality task a new state and moves it to the end of its list.
    void changeVitalityTask(int taskId, int state);

    /// Null when absent. The pointer lasts until the next sync.
    TaskStructure* getTaskById(int taskId);
    /// The same among the vitality tasks.
    TaskStructure* getActTaskById(int taskId);
    TaskList getTaskList(bool main) const { return main ? mainTasks : sideTasks; }
    /// `TaskKind::kSide`, `TaskKind::kDaily` or `kVitalityListType`; anything else gives the main list.
    TaskList getTaskListByType(int type) const;

    /// The dot of the task icon: a side task has not been seen.
    bool hasTaskNoChecked() const;
    /// The dot of the vitality icon: a vitality task is finished.
    bool hasVitHasNoChecked() const;
    /// A screen calls this as it opens: main tasks that ask for the visit are reported to the server and the guide.
    void checkTaskAndUpdate(std::string_view screenName) const;

    /// Appends to the list of the task's kind; a task of no known kind is dropped.
    void pushTask(const TaskStructure& task);
    /// A state's rank in `sortTasks`, higher first.
    static int getTaskLevel(int state);
    /// Orders the side tasks.
    void sortTasks();
    void sendNotify();

    TaskList mainTasks;
    TaskList sideTasks;
    TaskList dailyTasks;
    TaskList vitalityTasks;
    /// The task that the NPC's list is running.
    int executingTaskId = -1;
    /// The target of the task that the role is walking to.
    int navigationTarget = -1;
    /// Set when a new task arrives; the HUD clears it.
    bool taskIconPending = false;

private:
    void readQuests(const Json::Value& tasksById);
    void readVitalityTasks(const Json::Value& tasksById);
    void mergeWithKnown(TaskList& incoming, TaskStructure* (TaskManager::*findKnown)(int));

    bool newTaskArrived_ = false;
    bool taskChanged_ = false;
};

}  // namespace kx
