/*
 * Turns a quest's table row and its state number into the lines the player reads and the rewards
 * to show. The state carries two things: named values such as kFinished, and otherwise the number
 * of steps done. The quest's cKey names the text for its goal and decides which extra value that
 * text is given. Nothing is stored here; the functions work from their arguments and the tables.
 */
#include "ui/social/tasks/QuestText.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/player/TaskManager.h"
#include "core/util/StringUtil.h"
#include "data/TextManager.h"
#include "ui/missions/select/MissionRules.h"

namespace kx {
namespace {

const char* stateKey(int state) {
    switch (state) {
        case TaskState::kFinished: return "questDesc.questState1";
        case TaskState::kOffered: return "questDesc.questState3";
        case TaskState::kLevelTooLow: return "questDesc.questState4";
        // kAccepted and plain step counts end up here, so a quest reads the same at step 1 as at
        // step 2.
        default: return "questDesc.questState2";
    }
}

/// Empty when the target is no level, or one of an unknown difficulty.
std::string targetMission(const TaskDescribe& quest, DifficultyShown shown) {
    const PveDesc* level = PveDescLib::getPveDesc(StringUtil::strToInt(quest.targetId));
    const AreaDesc* area = level ? AreaLib::getAreaDesc(level->getAreaId()) : nullptr;
    if (!area) return {};
    if (shown == DifficultyShown::InStoryOnly && hasDailyTries(area->type)) return areaName(area->id);
    // The last digit of a level's id is its difficulty: 1023 has 3. A digit above kHard gives an
    // empty name.
    const int difficulty = level->id % 10;
    return difficulty <= Difficulty::kHard ? missionName(area->id, difficulty) : std::string();
}

// Only codes that begin with E are changed. The tail from the last zero on gives way to the
// profession, so "E1200" for profession 3 becomes "E1203"; a code without a zero stays as it is.
std::string ownVariant(const std::string& code, int profession) {
    const size_t lastZero = code.rfind('0');
    if (!code.starts_with('E') || lastZero == std::string::npos) return code;
    return code.substr(0, lastZero) + std::to_string(profession);
}

}  // namespace

std::string questName(int questId) {
    return tr(fmt::format("questDesc.Q{}.name", questId));
}

std::string questStateLine(const TaskDescribe& quest, int state) {
    // An errand is finished as soon as it is taken: what is left is the walk to the NPC, which nobody calls done.
    if (quest.cKey == "clientSubmit" && state == TaskState::kFinished) state = TaskState::kAccepted;
    return tr(stateKey(state), {{"level", quest.level}, {"questName", questName(quest.id)}});
}

int stepsDone(const TaskDescribe& quest, int state) {
    // At state 3 of 5 steps the answer is 3; a negative state counts as 0, and kFinished as all 5.
    return state == TaskState::kFinished ? quest.maxStep : std::max(state, 0);
}

std::string questGoalLine(const TaskDescribe& quest, int state, DifficultyShown difficulty) {
    if (quest.cKey == "clientSubmit") return {};
    TextValues values{{"curNum", stepsDone(quest, state)}, {"totalNum", quest.maxStep}};
    if (quest.cKey == "passPVEPoints") {
        values.emplace_back("areaName", targetMission(quest, difficulty));
    } else if (quest.cKey == "useItem") {
        values.emplace_back("itemName", targetMission(quest, DifficultyShown::Always));
    } else if (quest.cKey == "discoverSystem") {
        values.emplace_back("name", tr("questDesc." + quest.targetId));
    }
    return tr("questDesc." + quest.cKey, values);
}

std::vector<QuestReward> questRewards(const TaskDescribe& quest, int profession) {
    std::vector<QuestReward> rewards{{CurrencyCode::kGold, quest.coin},
                                     {CurrencyCode::kExperience, quest.expirence},
                                     {CurrencyCode::kDiamonds, quest.money}};
    // Runs before the goods are added, so only currencies are dropped: 500 gold, 0 experience and
    // 10 diamonds leave two entries.
    std::erase_if(rewards, [](const QuestReward& currency) { return currency.amount <= 0; });
    for (const auto& [code, amount] : quest.reward) rewards.push_back({ownVariant(code, profession), amount});
    return rewards;
}

bool isGrowthGoal(const TaskDescribe& quest) {
    constexpr std::string_view kGoals[]{"strengthenPhysique", "trainingGods", "refiningSoul", "strengthenHorcrux",
                                        "devourCards"};
    return std::ranges::find(kGoals, quest.cKey) != std::end(kGoals);
}

}  // namespace kx
