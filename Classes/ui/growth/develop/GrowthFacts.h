// All that the growth panels say about a card or a piece, as plain values that outlive any sync.
#pragma once

#include <vector>

#include "data/MaterialInfo.h"
#include "ui/growth/cards/Growable.h"

namespace kx {

/// (display name, value) pairs.
using StatLines = std::vector<std::pair<std::string, int>>;

struct GrowthFacts : OwnedGrowable {
    int exp = 0;
    int expInLevel = 0;
    int levelSpan = 0;
    int strength = 0;
    int strengthLimit = 0;
    int strengthCoin = 0;

    std::string description;  ///< A card's, with its numbers filled in.
    StatLines baseStats;      ///< A piece's.
    StatLines extraStats;
    StatLines strengthStats;

    bool isWearable = true;
    bool isBetter = false;
    bool canEvolve = false;
    std::string evolvesInto;
    std::vector<MaterialInfo> evolutionNeed;

    bool isAtLevelLimit() const { return level >= levelLimit; }
    bool hasNextForm() const;
};

/// What fodder would add.
struct Gain {
    int exp = 0;
    int strength = 0;
};

/// Nothing for a number that the role does not own, or one without its descriptions.
std::optional<GrowthFacts> ownedFacts(GrowableKind kind, int number, Gain gain = {});
/// Of a new one, at level 1.
std::optional<GrowthFacts> previewFacts(GrowableKind kind, const std::string& id);

}  // namespace kx
