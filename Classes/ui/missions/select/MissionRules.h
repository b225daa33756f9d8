// What the mission screens agree on: which missions there are, what they are called, and what a try costs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/MissionTables.h"

namespace kx {

class RoleProfile;

namespace Difficulty {
constexpr int kNormal = 0;
constexpr int kHard = 1;
}  // namespace Difficulty

/// The "prompt." codes that the mission screens raise by themselves.
namespace MissionPrompt {
constexpr int kPurchased = 68;
constexpr int kLocked = 70;
constexpr int kNeedsStamina = 1020;
constexpr int kNeedsLevel = 1026;
constexpr int kNoTriesLeft = 1074;
}  // namespace MissionPrompt

/// They open the hard level and the sweep.
constexpr int kFullStars = 3;
/// The number of runs that the sweep window starts with.
constexpr int kUsualSweepCount = 3;
/// The helper's role id when the player goes alone.
constexpr int kNoHelper = -1;

/// Trials and seals can be entered only so many times a day, and have no hard level.
constexpr bool hasDailyTries(PveMode mode) {
    return mode == PveMode::Trial || mode == PveMode::Seal;
}

/// In table order. The story shows one city's at a time.
std::vector<const AreaDesc*> areasOf(PveMode mode, int cityId);
int levelIdOf(const AreaDesc& area, int difficulty);
/// The level that the first main task is waiting for, if it is running and the level is of that mode.
std::optional<int> questLevel(PveMode mode);

std::string areaName(int areaId);
/// The name with its difficulty.
std::string missionName(int areaId, int difficulty);

/// The free stamina included.
int spendableStamina(const RoleProfile& role);
/// 0 for a locked mission.
int triesLeft(RoleProfile& role, int areaId, PveMode mode);

struct TryOffer {
    enum class Verdict { Allowed, NeedsVip, NeedsDiamonds };

    Verdict verdict;
    int price = 0;
};

/// The limit is checked first. Nothing when the tables lack the VIP level or the price.
std::optional<TryOffer> offerOfTry(RoleProfile& role, int areaId, PveMode mode);

}  // namespace kx
