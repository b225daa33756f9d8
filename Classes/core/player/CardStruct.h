// One skill card that a role owns.
#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace kx {

struct CardDescribe;
struct PropertyStruct;

/// A card without a description has level 0 and no properties. For a preview, work on a copy.
struct CardStruct : Object {
    /// In place of a level or a strengthen level: the card's own.
    static constexpr int kOwn = -1;

    /// From {"id", "e", "s"}.
    static CardStruct* createWithJson(int number, const Json::Value& card);

    /// Null when the table lacks the id.
    const CardDescribe* getCardDesc() const;

    int getLevel() const;
    int getMaxLevel() const;
    /// The experience gathered within the level, and the level's span, which is negative at the top of the curve.
    int getCurLevelExp() const;
    int getCurLevelMaxExp() const;
    PropertyStruct getProp(int strength = kOwn) const;
    int getFightValue(int level = kOwn, int strength = kOwn) const;

    /// Recomputes `canEvolve`.
    void setEvolutionStatus();

    std::string cardId;
    /// The server's number of this card.
    int cardIndex = 0;
    int exp = 0;
    int strengthLevel = 0;
    /// It would fill an empty slot.
    bool isBetter = false;
    bool canEvolve = false;
};

using CardList = std::vector<Ref<CardStruct>>;

}  // namespace kx
