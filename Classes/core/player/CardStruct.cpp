/*
 * Builds a card from the server's JSON and derives its level, experience bar, properties and fight
 * value. The stored inputs are the id, the total experience and the strengthen level; the rest is
 * looked up in the tables on each call, so a copy with another `exp` gives a correct preview at
 * once. `canEvolve` is the exception: it is stored, and goes stale until `setEvolutionStatus` runs
 * again.
 */
#include "core/player/CardStruct.h"

#include <algorithm>

#include "core/player/BackpackManager.h"
#include "core/player/Grade.h"
#include "data/CardTables.h"
#include "data/JsonUtil.h"
#include "data/LevelTables.h"

namespace kx {

CardStruct* CardStruct::createWithJson(int number, const Json::Value& card) {
    auto* record = make<CardStruct>();
    record->cardIndex = number;
    record->cardId = JsonUtil::getStringValue(card, "id");
    record->exp = JsonUtil::getIntValue(card, "e");
    record->strengthLevel = JsonUtil::getIntValue(card, "s");
    return record;
}

const CardDescribe* CardStruct::getCardDesc() const {
    return CardLib::getCardDesc(cardId);
}

int CardStruct::getLevel() const {
    const CardDescribe* desc = getCardDesc();
    // The curve may run past what this card allows: with 12 from the curve and a limit of 10, the
    // level is 10.
    return desc ? std::min(CardLevelLibs::getLevel(desc->type, desc->color, exp), desc->levelLimit) : 0;
}

int CardStruct::getMaxLevel() const {
    const CardDescribe* desc = getCardDesc();
    return desc ? desc->levelLimit : 0;
}

int CardStruct::getCurLevelExp() const {
    const CardDescribe* desc = getCardDesc();
    // `exp` is the total since level one's start, so with 250 gathered and a level that begins at
    // 200 this gives 50.
    return desc ? exp - CardLevelLibs::getMinExp(desc->type, desc->color, getLevel()) : 0;
}

int CardStruct::getCurLevelMaxExp() const {
    const CardDescribe* desc = getCardDesc();
    if (!desc) return 0;
    const int level = getLevel();
    return CardLevelLibs::getMaxExp(desc->type, desc->color, level) -
           CardLevelLibs::getMinExp(desc->type, desc->color, level);
}

PropertyStruct CardStruct::getProp(int strength) const {
    const CardDescribe* desc = getCardDesc();
    // Zero is a real strengthen level here; only `kOwn` stands for the card's own.
    return desc ? desc->getProp(strength == kOwn ? strengthLevel : strength) : PropertyStruct();
}

int CardStruct::getFightValue(int level, int strength) const {
    const CardDescribe* desc = getCardDesc();
    if (!desc) return 0;
    return desc->getFightValue(level == kOwn ? getLevel() : level, strength == kOwn ? strengthLevel : strength);
}

void CardStruct::setEvolutionStatus() {
    const CardDescribe* desc = getCardDesc();
    // The description is tested first because the later terms follow it, and the bag is searched
    // only for a card that has reached its limit.
    canEvolve = desc && desc->quality2 == kEvolvable && getLevel() >= desc->levelLimit &&
                BackpackManager::getInstance().holdsAll(desc->evolutionNeed);
}

}  // namespace kx
