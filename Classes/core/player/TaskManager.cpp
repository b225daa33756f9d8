/*
 * Turns the JSON task lists of a role reply or a sync into four in-memory lists and tells the rest
 * of the game what is different. Each sync replaces the list that its key names; quests and
 * vitality tasks are first compared with the entries they replace, which carries over the seen
 * mark. That comparison raises two flags, and `sendNotify` folds them into one notification and
 * clears them. The pointers from the lookups lead into the vectors, so the old lists must stay
 * untouched until the comparison is done.
 */
#include "core/player/TaskManager.h"

#include <algorithm>

#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "core/util/StringUtil.h"
#include "data/JsonUtil.h"
#include "data/TaskTables.h"
#include "engine/base/Notifications.h"
#include "engine/base/Singleton.h"

namespace kx {
namespace {

TaskStructure* findIn(TaskList& tasks, int taskId) {
    const auto found = std::ranges::find(tasks, taskId, &TaskStructure::taskId);
    return found == tasks.end() ? nullptr : &*found;
}

int stageOf(int state) {
    switch (state) {
        case TaskState::kOffered: return TaskStage::kOffered;
        case TaskState::kLevelTooLow: return TaskStage::kLevelTooLow;
        case TaskState::kFinished: return TaskStage::kFinished;
        // A count such as 4 is a running task; a negative state without a case of its own, such as
        // -7, gives 0, which is no stage.
        default: return state >= 0 ? TaskStage::kRunning : 0;
    }
}

/// In the order of the ids as text.
TaskList tasksOf(const Json::Value& tasksById, int kind) {
    TaskList tasks;
    // As text, "10" comes before "9", so this is not the numeric order.
    for (const std::string& name : JsonUtil::memberNames(tasksById)) {
        const Json::Value& task = JsonUtil::member(tasksById, name);
        tasks.push_back({.kind = kind,
                         .taskId = StringUtil::strToInt(name),
                         .state = JsonUtil::getIntValue(task, "s"),
                         .progress = JsonUtil::getIntValue(task, "l")});
    }
    return tasks;
}

}  // namespace

TaskManager& TaskManager::getInstance() {
    return singleton<TaskManager>();
}

void TaskManager::proccessSync(const Json::Value& holder, std::string_view key) {
    const Json::Value& tasksById = JsonUtil::member(holder, key);
    // The lists differ in treatment: daily tasks are replaced without a comparison, so they raise
    // neither flag, and "act" changes no list. The sort and both notifications below follow for
    // any key, even an unknown one.
    if (key == "pri") {
        readQuests(tasksById);
    } else if (key == "dai") {
        dailyTasks = tasksOf(tasksById, TaskKind::kDaily);
    } else if (key == "vit") {
        readVitalityTasks(tasksById);
    } else if (key == "act") {
        currentRole().pendingTaskNpcId = -1;
    }
    sortTasks();
    postNotification("taskNeedReload");
    sendNotify();
}

void TaskManager::readQuests(const Json::Value& tasksById) {
    TaskList quests = tasksOf(tasksById, 0);
    for (TaskStructure& quest : quests) {
        // The server's row has no kind, so it comes from the task table. An id without a table row
        // keeps kind 0, and `pushTask` then drops it.
        if (const TaskDescribe* desc = TaskDescribeLib::getTaskDesc(quest.taskId)) quest.kind = desc->type;
        quest.progress = 0;
        const TaskStructure* known = getTaskById(quest.taskId);
        // Wider than the test in `mergeWithKnown`, which looks at a known task's move to accepted:
        // here a count going from 2 to 3 is a change too.
        taskChanged_ |= !known || known->state != quest.state;
    }
    // Must come before the clearing, since `getTaskById` finds the old entries in the very lists
    // that are emptied next.
    mergeWithKnown(quests, &TaskManager::getTaskById);
    mainTasks.clear();
    sideTasks.clear();
    for (const TaskStructure& quest : quests) pushTask(quest);
}

void TaskManager::readVitalityTasks(const Json::Value& tasksById) {
    TaskList tasks = tasksOf(tasksById, TaskKind::kVitality);
    for (TaskStructure& task : tasks) task.stage = stageOf(task.state);
    // The old list is still in place here, so the lookup finds the earlier states; the move below
    // then replaces it.
    mergeWithKnown(tasks, &TaskManager::getActTaskById);
    vitalityTasks = std::move(tasks);
}

// Known tasks keep their mark and move to the front one by one, which reverses them; new ones follow in order.
void TaskManager::mergeWithKnown(TaskList& incoming, TaskStructure* (TaskManager::*findKnown)(int)) {
    for (auto task = incoming.begin(); task != incoming.end(); ++task) {
        const TaskStructure* known = (this->*findKnown)(task->taskId);
        // True when the task is in this state now and was not before; a task that was unknown
        // counts as entering it.
        const auto entered = [&](int state) { return task->state == state && (!known || known->state != state); };
        // A new task starts as seen unless it arrives finished. A known one keeps its mark until
        // it becomes finished: going from 2 to -3 makes it unseen again, while staying at -3
        // leaves the mark as it was.
        task->seen = (!known || known->seen) && !entered(TaskState::kFinished);
        if (!known) {
            newTaskArrived_ = true;
            continue;
        }
        taskChanged_ |= entered(TaskState::kAccepted);
        // With 1 and 3 known, 1, 2, 3 becomes 3, 1, 2. The rotation shifts just the entries up to
        // `task`, all handled already, so the loop goes on with the next unhandled one.
        std::rotate(incoming.begin(), task, task + 1);
    }
}

void TaskManager::changeVitalityTask(int taskId, int state) {
    TaskStructure task{.kind = TaskKind::kVitality, .taskId = taskId};
    if (const TaskStructure* known = getActTaskById(taskId)) {
        // Copied before the erase, because `known` points into the vector. The copy keeps progress
        // and the seen mark; an id that was not in the list starts with progress 0 and unseen.
        task = *known;
        vitalityTasks.erase(vitalityTasks.begin() + (known - vitalityTasks.data()));
    }
    task.state = state;
    task.stage = stageOf(state);
    vitalityTasks.push_back(task);
}

TaskStructure* TaskManager::getTaskById(int taskId) {
    // The first match wins, in this order, should an id be in more than one list.
    for (TaskList* tasks : {&mainTasks, &sideTasks, &dailyTasks, &vitalityTasks}) {
        if (TaskStructure* task = findIn(*tasks, taskId)) return task;
    }
    return nullptr;
}

TaskStructure* TaskManager::getActTaskById(int taskId) {
    return findIn(vitalityTasks, taskId);
}

TaskList TaskManager::getTaskListByType(int type) const {
    switch (type) {
        case TaskKind::kSide: return sideTasks;
        case TaskKind::kDaily: return dailyTasks;
        // This is 6. Passing `TaskKind::kVitality`, which is 5, falls through to the main list.
        case kVitalityListType: return vitalityTasks;
        default: return mainTasks;
    }
}

bool TaskManager::hasTaskNoChecked() const {
    // An empty list has nothing unseen and gives false.
    return !std::ranges::all_of(sideTasks, &TaskStructure::seen);
}

bool TaskManager::hasVitHasNoChecked() const {
    return std::ranges::count(vitalityTasks, TaskState::kFinished, &TaskStructure::state) > 0;
}

void TaskManager::checkTaskAndUpdate(std::string_view screenName) const {
    // The loop walks a copy, so a listener that alters `mainTasks` during the notification does
    // not disturb it. Each unfinished task aimed at this screen sends its own report.
    for (const TaskStructure& task : getTaskList(true)) {
        const TaskDescribe* desc = TaskDescribeLib::getTaskDesc(task.taskId);
        if (task.state == TaskState::kFinished || !desc || desc->targetId != screenName) continue;
        postNotification("ChangeGuideIndex", 1);
        KAAction::SendMissionDiscover();
    }
}

void TaskManager::pushTask(const TaskStructure& task) {
    switch (task.kind) {
        case TaskKind::kMain: return mainTasks.push_back(task);
        case TaskKind::kSide: return sideTasks.push_back(task);
        case TaskKind::kDaily: return dailyTasks.push_back(task);
        case TaskKind::kVitality: return vitalityTasks.push_back(task);
        default: return;
    }
}

int TaskManager::getTaskLevel(int state) {
    switch (state) {
        case TaskState::kFinished: return 3;
        case TaskState::kAccepted: return 2;
        case TaskState::kOffered: return 1;
        // Covers running tasks with a count above 0 as well as those whose level is too low, so
        // both rank below an offered task.
        default: return 0;
    }
}

void TaskManager::sortTasks() {
    // Different states of one rank compare as equal, yet ids order tasks within a state. That is no strict weak order,
    // so a library sort must not be given it.
    for (auto a = sideTasks.begin(); a != sideTasks.end(); ++a) {
        for (auto b = a + 1; b != sideTasks.end(); ++b) {
            const bool outOfOrder =
                a->state == b->state ? a->taskId > b->taskId : getTaskLevel(a->state) < getTaskLevel(b->state);
            // Finished tasks end up first, then those at count 0, then offered ones, then the
            // rest. Tasks of the same state compare by ascending id.
            if (outOfOrder) std::iter_swap(a, b);
        }
    }
}

void TaskManager::sendNotify() {
    Payload change;
    // A new task outranks a changed state when both flags are up: listeners get 10, not 1. With
    // neither flag the payload stays empty, but the notification is still posted.
    if (newTaskArrived_) {
        change = TaskChange::kNewTask;
    } else if (taskChanged_) {
        change = TaskChange::kStateChanged;
    }
    postNotification("onTaskChange", change);
    // Has to read the flag before it is cleared. The or keeps an earlier mark that the HUD has not
    // yet taken down.
    taskIconPending |= newTaskArrived_;
    newTaskArrived_ = false;
    taskChanged_ = false;
}

}  // namespace kx
