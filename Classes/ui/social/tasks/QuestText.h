// How a quest is put into words and what it pays, for the journal, the NPCs' lists and the bounty window.
#pragma once

#include <string>
#include <vector>

#include "data/TaskTables.h"

namespace kx {

std::string questName(int questId);
/// The name with what its state has to say: done, new, or the level it waits for. An errand never reads done.
std::string questStateLine(const TaskDescribe& quest, int state);
int stepsDone(const TaskDescribe& quest, int state);

/// The journal names a trial or a seal without a difficulty; the bounty window gives every mission one.
enum class DifficultyShown { InStoryOnly, Always };

/// The goal and how far it has come. Empty for an errand, which has none.
std::string questGoalLine(const TaskDescribe& quest, int state, DifficultyShown difficulty);

struct QuestReward {
    std::string code;
    int amount = 0;

    bool operator==(const QuestReward&) const = default;
};

/// Gold, experience and diamonds, then the goods; equipment in the profession's own variant.
std::vector<QuestReward> questRewards(const TaskDescribe& quest, int profession);

namespace CurrencyCode {
constexpr const char* kGold = "M190001";
constexpr const char* kDiamonds = "M190002";
constexpr const char* kExperience = "M190005";
}  // namespace CurrencyCode

/// Whether the goal is reached in one of the growth windows.
bool isGrowthGoal(const TaskDescribe& quest);

}  // namespace kx
