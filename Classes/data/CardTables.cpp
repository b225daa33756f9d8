/*
 * Loads the card and card price tables and works out what a card is worth at a given level. The
 * getters of CardDescribe compute from a table row and leave it unchanged. For a battle, the
 * copying constructor runs those getters once, writes the results into a new record and then
 * applies the paired assist card. The lookups read the static maps that the two initialize methods
 * fill, so these have to run first.
 */
#include "data/CardTables.h"

#include <fmt/format.h>

#include "data/EquipTables.h"
#include "data/LevelTables.h"
#include "data/RoleCommand.h"
#include "data/Table.h"

namespace kx {
namespace {

// Two duelling clients must get the same numbers from this file: every step is in 32-bit floats, in this order.

float atLevel(float base, float step, int level) {
    // Level 1 is the base itself: a base of 10 with a step of 2.5 gives 20 at level 5.
    return base + static_cast<float>(level - 1) * step;
}

/// Rounds toward zero; a value that no int holds gives 0.
int truncated(float value) {
    // The range is tested before the cast because converting a float that does not fit is
    // undefined behaviour in C++. The upper bound is exclusive, as 2^31 is one more than the
    // largest int. NaN fails both comparisons and also gives 0.
    return value >= -0x1p31f && value < 0x1p31f ? static_cast<int>(value) : 0;
}

// The fraction scales the value and the amount is added afterwards, unscaled. Negative arguments
// lower the result: 100 with an amount of -10 and a fraction of -0.25 becomes -10 + 75 = 65.
int changedBy(int value, int amount, float fraction) {
    return truncated(static_cast<float>(amount) + static_cast<float>(value) * (fraction + 1));
}

}  // namespace

// Both cards are expected to be table rows, because the steps for the level are added here. The
// copy still carries effectPercentAdv, percentAdv and effectValueAdv, so read its effectPercent,
// percent and effectValue directly; getEffectPercent and getEffectValue would add steps a second
// time. Members that are not set here, such as forceBase and property, keep their defaults.
CardDescribe::CardDescribe(const CardDescribe& card, const CardDescribe* paired, int level)
    : id(card.id),
      icon1(card.icon1),
      icon3(card.icon3),
      icon4(card.icon4),
      bossId(card.bossId),
      bossChangeId(card.bossChangeId),
      shape(card.shape),
      index(card.index),
      color(card.color),
      type(card.type),
      settingType(card.settingType),
      profession(card.profession),
      cd(card.cd),
      effectPercentAdv(card.effectPercentAdv),
      percentAdv(card.percentAdv),
      effectValueAdv(card.effectValueAdv),
      mpFall(card.mpFall),
      buffIds(card.buffIds),
      skillDescId(card.skillDescId),
      target(card.target),
      evolutionCard(card.evolutionCard) {
    level = std::max(level, 0);
    const auto levels = static_cast<float>(level);
    // The step is a percentage of the base and counts once for each level, level 1 included: a
    // base of 200 with a step of 5 at level 10 gives 200 * 1.5 = 300.
    effectPercent = truncated(static_cast<float>(card.effectPercent) *
                              (1 + static_cast<float>(card.effectPercentAdv * level) / 100));
    percent = card.percent + levels * card.percentAdv;
    effectValue = card.effectValue + level * card.effectValueAdv;
    // The getters run on `card`, which has the steps. In the copy value1Adv to value5Adv stay 0,
    // so the same getters called on it return these results at any level. value3 and value5 are an
    // amount and a duration, hence no division.
    value1 = card.getBuffTriggleProb(level) / 100;
    value2 = card.getBuffEffectPer(level) / 100;
    value3 = card.getBuffHurtValue(level);
    value4 = card.getBuffTriggleHp(level) / 100;
    value5 = card.getBuffLastTime(level);
    if (!paired) return;

    // The bonus multiplies the effect already raised for the level. A paired percent of 15 with a
    // step of 2 at level 5 makes 25, which turns 300 into 375. The level is that of the card being
    // copied.
    const float bonus = (paired->percent + levels * paired->percentAdv) / 100;
    effectPercent = truncated(static_cast<float>(effectPercent) * (bonus + 1));
    mpFall = changedBy(mpFall, paired->lossMp, paired->lossMpPercent);
    cd = changedBy(cd, paired->lossCd, paired->lossCdPercent);
}

int CardDescribe::getSkillCommand() const {
    // The index in the table counts from 1 while the command helpers are given one counted from 0.
    // Assist and Feed cards have no command of their own.
    switch (type) {
        case CardType::NormalAttack: return RoleCommand::Attack;
        case CardType::Fight: return RoleCommandUtil::getSkillCommandWithIndex(index - 1);
        case CardType::Rage: return RoleCommandUtil::getBossCommandWithIndex(index - 1);
        default: return RoleCommand::None;
    }
}

int CardDescribe::getLevelUpExp() const {
    return CardLevelLibs::getMinExp(type, color, 1);
}

PropertyStruct CardDescribe::getProp(int strengthLevel) const {
    // A card that has not been strengthened skips the lookup and gets a default PropertyStruct.
    return strengthLevel > 0 ? EquipPropLib::getProp(property, strengthLevel) : PropertyStruct();
}

int CardDescribe::getFightValue(int level, int strengthLevel) const {
    // With a base of 100 and a step of 10, level 5 gives 140 before the strengthening is added.
    return forceBase + forceAdv * (level - 1) + getProp(strengthLevel).getFightValue();
}

int CardDescribe::getEffectPercent(int level) const {
    // Here the step is added in points from level 2 on: 200 with a step of 5 gives 245 at level
    // 10.
    return effectPercent + effectPercentAdv * (level - 1);
}
int CardDescribe::getEffectValue(int level) const {
    return effectValue + effectValueAdv * (level - 1);
}
float CardDescribe::getBuffTriggleProb(int level) const {
    return atLevel(value1, value1Adv, level);
}
float CardDescribe::getBuffEffectPer(int level) const {
    return atLevel(value2, value2Adv, level);
}
float CardDescribe::getBuffHurtValue(int level) const {
    return atLevel(value3, value3Adv, level);
}
float CardDescribe::getBuffTriggleHp(int level) const {
    return atLevel(value4, value4Adv, level);
}
float CardDescribe::getBuffLastTime(int level) const {
    return atLevel(value5, value5Adv, level);
}

decltype(CardLib::descs) CardLib::descs;

void CardLib::initialize() {
    using Row = CardDescribe;
    // Each pair ties a column name in the file to a member. The names follow the file's own
    // spelling, such as "mpfall" and "buffID", so renaming a member must leave the string alone.
    const Columns<Row> columns{{"id", &Row::id},
                               {"icon1", &Row::icon1},
                               {"icon3", &Row::icon3},
                               {"bossId", &Row::bossId},
                               {"bossChangeId", &Row::bossChangeId},
                               {"icon4", &Row::icon4},
                               {"shape", &Row::shape},
                               {"color", &Row::color},
                               {"index", &Row::index},
                               {"type", &Row::type},
                               {"settingType", &Row::settingType},
                               {"profession", &Row::profession},
                               {"cd", &Row::cd},
                               {"effect_percent", &Row::effectPercent},
                               {"effect_percent_adv", &Row::effectPercentAdv},
                               {"percent", &Row::percent},
                               {"percent_adv", &Row::percentAdv},
                               {"effect_value", &Row::effectValue},
                               {"effect_value_adv", &Row::effectValueAdv},
                               {"mpfall", &Row::mpFall},
                               {"buffID", &Row::buffIds},
                               {"skillDescId", &Row::skillDescId},
                               {"target", &Row::target},
                               {"forceBase", &Row::forceBase},
                               {"forceAdv", &Row::forceAdv},
                               {"levelLimit", &Row::levelLimit},
                               {"value_1", &Row::value1},
                               {"value_1_adv", &Row::value1Adv},
                               {"value_2", &Row::value2},
                               {"value_2_adv", &Row::value2Adv},
                               {"value_3", &Row::value3},
                               {"value_3_adv", &Row::value3Adv},
                               {"value_4", &Row::value4},
                               {"value_4_adv", &Row::value4Adv},
                               {"value_5", &Row::value5},
                               {"value_5_adv", &Row::value5Adv},
                               {"leftArea", &Row::leftArea},
                               {"rightArea", &Row::rightArea},
                               {"upDown", &Row::upDown},
                               {"quality1", &Row::quality1},
                               {"quality2", &Row::quality2},
                               {"property", &Row::property},
                               {"strengthCoin", &Row::strengthCoin},
                               {"strengthLimit", &Row::strengthLimit},
                               {"evolutionCard", &Row::evolutionCard},
                               {"lossMp", &Row::lossMp},
                               {"lossMpPercent", &Row::lossMpPercent},
                               {"lossCd", &Row::lossCd},
                               {"lossCdPercent", &Row::lossCdPercent},
                               {"evolutionNeed", &Row::evolutionNeed},
                               {"strengthCard", &Row::strengthCard}};
    loadTable(descs, &Row::id, {"desc/card.json", "CardDesc init begin", "CardDesc init end"}, columns);
}

const CardDescribe* CardLib::getCardDesc(const std::string& id) {
    return id.empty() ? nullptr : findOrLog(descs, id, "CardDesc has no key %s");
}

std::string CardLib::getNormalAttackId(int profession, int attackIndex) {
    // The combo step is padded to four digits and the profession comes last: step 0 of profession
    // 2 gives "C0100012".
    return fmt::format("C01{:04}{}", attackIndex + 1, profession);
}

decltype(CardShopLib::descs) CardShopLib::descs;

void CardShopLib::initialize() {
    using Row = CardShopDescribe;
    const Columns<Row> columns{
        {"id", &Row::id}, {"coin", &Row::coin}, {"money", &Row::money}, {"tenMoney", &Row::tenMoney}};
    loadTable(descs, &Row::id, {"desc/cardShop.json", "shopDesc begin parse", "ShopDesc init complete"}, columns);
}

const CardShopDescribe* CardShopLib::getCountDesc(int id) {
    return findOrLog(descs, id, "CardShopDescribe null : %d");
}

}  // namespace kx
