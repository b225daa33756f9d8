/*
 * Sends quest messages to the one TaskManager through the fixture's sync and checks the lists it
 * keeps, its flags for unseen quests and the events and requests that follow. The reference is
 * bound before the constructor body logs in.
 */
#include "core/player/TaskManager.h"
#include "tests/client/core/Loopback.h"
#include "tests/client/core/PlayerFixture.h"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

std::vector<int> ids(const TaskList& tasks) {
    std::vector<int> result;
    for (const TaskStructure& task : tasks) result.push_back(task.taskId);
    return result;
}

/// Quests 1 to 9 are side quests and 10 to 12 main ones.
class TaskManagerTest : public PlayerFixture {
protected:
    TaskManagerTest() { logIn(); }

    TaskManager& tasks = TaskManager::getInstance();
};

TEST_F(TaskManagerTest, TheHudHearsOfNewAndChangedQuestsOnly) {
    Heard heard{"onTaskChange"};
    sync(R"({"pri": {"1": {"s": 1}}})");
    EXPECT_TRUE(tasks.taskIconPending);
    sync(R"({"pri": {"1": {"s": 1}}})");
    EXPECT_FALSE(tasks.hasTaskNoChecked());
    sync(R"({"pri": {"1": {"s": -3}}})");
    EXPECT_TRUE(tasks.hasTaskNoChecked());
    // The mark must outlast the next sync, which repeats state -3: a quest that has not changed
    // keeps it.
    tasks.getTaskById(1)->seen = true;
    sync(R"({"pri": {"1": {"s": -3}}})");
    EXPECT_FALSE(tasks.hasTaskNoChecked());
    // Two of the four syncs repeat a state already held and are expected to add no event.
    EXPECT_THAT(heard.take(), ElementsAre("onTaskChange:10", "onTaskChange", "onTaskChange:1", "onTaskChange"));
}

TEST_F(TaskManagerTest, KnownMainQuestsComeFirstInReverse) {
    // No quest has the id 404, so it gets no place in the list.
    sync(R"({"pri": {"11": {}, "12": {}, "404": {}}})");
    EXPECT_THAT(ids(tasks.mainTasks), ElementsAre(11, 12));
    // Quests held since the last sync go ahead of the new one, the later before the earlier: 12,
    // 11, then 10.
    sync(R"({"pri": {"10": {}, "11": {}, "12": {}}})");
    EXPECT_THAT(ids(tasks.mainTasks), ElementsAre(12, 11, 10));
}

TEST_F(TaskManagerTest, SideQuestsSortByStateThenId) {
    // The order of states is not numeric: -3, 0, -1, 2. Quests 4 and 5 share state 0, so their ids
    // decide, though 5 was pushed first.
    const std::pair<int, int> quests[] = {{5, 0}, {3, -3}, {4, 0}, {8, 2}, {9, -1}};
    for (const auto& [id, state] : quests) tasks.pushTask({.kind = TaskKind::kSide, .taskId = id, .state = state});
    tasks.sortTasks();
    EXPECT_THAT(ids(tasks.sideTasks), ElementsAre(3, 4, 5, 9, 8));
}

TEST_F(TaskManagerTest, DailyAndVitalityTasksKeepTheirOwnLists) {
    sync(R"({"dai": {"70": {"s": 0, "l": 4}}, "vit": {"1": {"s": 2, "l": 5}, "2": {"s": -1}}})");
    EXPECT_THAT(tasks.getTaskListByType(3), ElementsAre(FieldsAre(3, 70, 0, 4, false, 0)));
    EXPECT_FALSE(tasks.hasVitHasNoChecked());

    // Ids and fields alternate in this array. Task 1 keeps its 5 from "l" although the change
    // names only a state; task 3 is new and gets 0.
    sync(R"({"vitalityMissionChange": ["1", {"s": -3}, "3", {"s": -2}]})");
    EXPECT_THAT(tasks.getTaskListByType(6),
                ElementsAre(FieldsAre(5, 2, -1, 0, true, 1), FieldsAre(5, 1, -3, 5, true, 4),
                            FieldsAre(5, 3, -2, 0, false, 2)));
    EXPECT_TRUE(tasks.hasVitHasNoChecked());
}

TEST_F(TaskManagerTest, VisitingAQuestsScreenIsReportedUntilItIsFinished) {
    LoopbackHttp http;
    Heard heard{"ChangeGuideIndex"};
    sync(R"({"pri": {"10": {"s": 0}}})");
    // Three visits may give one event and one request. A screen that is not the quest's, or a
    // quest at state -3, reports nothing.
    tasks.checkTaskAndUpdate("godLayer");
    tasks.checkTaskAndUpdate("skillLayer");
    sync(R"({"pri": {"10": {"s": -3}}})");
    tasks.checkTaskAndUpdate("skillLayer");
    EXPECT_THAT(heard.take(), ElementsAre("ChangeGuideIndex:1"));
    EXPECT_THAT(http.settle(),
                ElementsAre(testing::Field(&LoopbackHttp::Request::path, "/MainServer/MissionDiscover")));
}

}  // namespace
}  // namespace kx
