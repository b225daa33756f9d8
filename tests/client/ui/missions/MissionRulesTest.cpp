/*
 * Checks how a running task, VIP level, diamonds, stamina and tries decide what the mission
 * screens offer. The fixture loads the sample pack, and each case then edits the shared role or
 * task list and asks a free function for the verdict.
 */
#include <gtest/gtest.h>

#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "data/EconomyTables.h"
#include "tests/client/support/TestData.h"
#include "ui/missions/sweep/SweepingLayer.h"

namespace kx {
namespace {

constexpr int kTrial = 110101;

class MissionRules : public testing::Test {
protected:
    MissionRules() { test::loadSamplePack(); }

    // Bound before the constructor body loads the pack, so loading must fill the role in place,
    // not replace it.
    RoleProfile& role = currentRole();
};

TEST_F(MissionRules, OnlyARunningTaskOfTheSameModePreselectsALevel) {
    TaskList& tasks = TaskManager::getInstance().mainTasks;
    EXPECT_FALSE(questLevel(PveMode::Story));
    tasks = {{.taskId = 10050, .state = TaskState::kAccepted}};
    EXPECT_EQ(questLevel(PveMode::Story), 1001030);
    EXPECT_FALSE(questLevel(PveMode::Trial));
    tasks[0].state = TaskState::kFinished;
    EXPECT_FALSE(questLevel(PveMode::Story));
    tasks = {{.taskId = 999, .state = TaskState::kAccepted}};
    EXPECT_FALSE(questLevel(PveMode::Story));
}

TEST_F(MissionRules, ATryIsLimitedByItsAreaAndPricedByAllPurchases) {
    using enum TryOffer::Verdict;
    role.vipLevel = 3;
    role.challengeBuyCount = 1;
    ObjMission& progress = role.missionsSecond[kTrial];
    // One purchase is already made, so the second row sets the price.
    const int price = BuyDescLib::getBuyDesc(2)->shilian;
    const auto verdict = [&] { return offerOfTry(role, kTrial, PveMode::Trial).value().verdict; };

    role.diamonds = price;
    EXPECT_EQ(verdict(), Allowed);
    role.diamonds = price - 1;
    EXPECT_EQ(verdict(), NeedsDiamonds);
    // Diamonds are still one short here, so the VIP limit is tested before the price.
    progress.buyCount = VipDescLib::getVipDesc(3)->buyShilian;
    EXPECT_EQ(verdict(), NeedsVip);
    role.vipLevel = 999;
    EXPECT_FALSE(offerOfTry(role, kTrial, PveMode::Trial));
}

TEST_F(MissionRules, SweepsAreLimitedByStaminaAndTries) {
    role.stamina = 20;
    role.freeRestState = 5;
    role.missionsSecond[kTrial].level = 2;
    // Stamina and free rest add up: (20 + 5) / 6 gives 4, where 20 alone would give 3.
    EXPECT_EQ(mostSweeps(role, {.type = PveMode::Story, .pveRest = 6}), 4);
    EXPECT_EQ(mostSweeps(role, {.id = kTrial, .type = PveMode::Trial, .pveRest = 6}), 2);
    EXPECT_EQ(mostSweeps(role, {.type = PveMode::Story, .pveRest = 0}), kMostSweeps);
}

}  // namespace
}  // namespace kx
