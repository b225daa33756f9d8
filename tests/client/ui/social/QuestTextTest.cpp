/*
 * Checks the texts, rewards and NPC lists built from quest rows and task states. Goal lines, state
 * lines and NPC lists look names or tasks up in the sample pack, so those cases load it first. The
 * reward case works from its own row alone.
 */
#include <gtest/gtest.h>

#include "tests/client/support/TestData.h"
#include "ui/social/tasks/QuestText.h"
#include "ui/social/tasks/TaskListLayer.h"

namespace kx {
namespace {

TEST(QuestText, GoalsNameTheirMissionWhenThereIsOne) {
    test::loadSamplePack();
    const struct {
        const char* goal;
        const char* target;
        int state;
        const char* line;
    } cases[]{
        {"passPVEPoints", "1001031", 1, "Clear Moth Gardens (Hard) (1/2)"},
        {"passPVEPoints", "1101010", TaskState::kFinished, "Clear Trial of Brass (2/2)"},
        {"passPVEPoints", "7", TaskState::kOffered, "Clear  (0/2)"},
        {"useItem", "M120604", 0, "Use  (0/2)"},
        {"discoverSystem", "skillLayer", 0, "Open Cards (0/2)"},
        {"clientSubmit", "", 0, ""},
    };
    for (const auto& [goal, target, state, line] : cases) {
        const TaskDescribe quest{.cKey = goal, .targetId = target, .maxStep = 2};
        EXPECT_EQ(questGoalLine(quest, state, DifficultyShown::InStoryOnly), line);
    }
}

TEST(QuestText, AnErrandReadsUnderWayUntilHandedIn) {
    test::loadSamplePack();
    const TaskDescribe errand{.id = 10010, .cKey = "clientSubmit"};
    const TaskDescribe fight{.id = 10020, .cKey = "passPVEPoints"};
    // A finished errand gets no "(done)", unlike the finished fight below.
    EXPECT_EQ(questStateLine(errand, TaskState::kFinished), "The Last Lamps");
    EXPECT_EQ(questStateLine(errand, TaskState::kOffered), "The Last Lamps (new)");
    EXPECT_EQ(questStateLine(fight, TaskState::kFinished), "Wick Street (done)");
}

TEST(QuestText, RewardsPutCurrenciesFirstAndEquipmentInTheOwnVariant) {
    const TaskDescribe quest{.expirence = 5, .coin = 9, .reward = {{"E13010010", 1}, {"E111", 2}, {"M110", 3}}};
    // Coins come before experience. With variant 3 the last digit of E13010010 becomes 3, while
    // the short E111 and the M110 item pass unchanged.
    const std::vector<QuestReward> expected{{"M190001", 9}, {"M190005", 5}, {"E13010013", 1}, {"E111", 2}, {"M110", 3}};
    EXPECT_EQ(questRewards(quest, 3), expected);
}

TEST(QuestText, AnNpcListsTheFirstThreeTasksThatWaitForIt) {
    test::loadSamplePack();
    constexpr int kWarden = 100103;
    const TaskList tasks{
        {.taskId = 10010, .state = TaskState::kFinished},  // Goes back to the scout.
        {.taskId = 10070, .state = TaskState::kFinished}, {.taskId = 10080, .state = TaskState::kAccepted},
        {.taskId = 999, .state = TaskState::kOffered},    {.taskId = 10090, .state = TaskState::kLevelTooLow},
        {.taskId = 10180, .state = TaskState::kOffered},  {.taskId = 20010, .state = TaskState::kOffered}};
    std::vector<int> listed;
    for (const TaskStructure& task : tasksOfNpc(tasks, kWarden)) listed.push_back(task.taskId);
    // The accepted 10080 and the unknown 999 are skipped without using up a place, and 20010 comes
    // after the third match.
    EXPECT_EQ(listed, (std::vector{10070, 10090, 10180}));
}

}  // namespace
}  // namespace kx
