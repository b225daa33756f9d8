// The rules behind the growth panels: fodder, its price, what stands in the way of evolving, and the popup's buttons.
#pragma once

#include "ui/growth/develop/GrowthFacts.h"
#include "ui/growth/develop/GrowthPanel.h"
#include "ui/kit/KAButton.h"

namespace kx {

/// Card indexes or piece numbers, in the order of choosing.
using Fodder = std::vector<int>;
constexpr int kFodderPlaces = 5;

// In these the mode is `LevelUp` or `Strengthen`; any other has no limit, gain or price.
bool isAtLimit(const GrowthFacts& facts, DetailMode mode);
/// How many may be fed at once.
int fodderRoom(const GrowthFacts& facts, DetailMode mode);
/// The first spares that fit, and for a level-up only those that it takes to reach the limit.
Fodder autoFodder(GrowableKind kind, int number, const GrowthFacts& facts, DetailMode mode);
Gain gainFrom(GrowableKind kind, const Fodder& fodder, DetailMode mode);
/// In gold.
int fodderCost(GrowableKind kind, const GrowthFacts& facts, const Fodder& fodder, DetailMode mode);

/// The text key of what keeps it from evolving; empty when nothing does. Short materials are named before the level.
std::string_view evolutionObstacle(const GrowthFacts& facts);

struct ButtonLook {
    const char* title;
    KAButtonType skin;
    float y;  ///< In the popup's column.
    bool shown = true;
    bool enabled = true;
};

struct DetailButtons {
    ButtonLook sell;
    ButtonLook levelUp;
    ButtonLook evolution;
    ButtonLook change;
};

DetailButtons detailButtons(GrowableKind kind, const GrowthFacts& facts);

}  // namespace kx
