// Skill cards and the prices of drawing them.
#pragma once

#include <string>
#include <vector>

#include "data/MaterialInfo.h"
#include "data/PropertyStruct.h"
#include "engine/base/OrderedMap.h"

namespace kx {

namespace CardType {
enum : int {
    NormalAttack,
    Fight,   ///< Worn in slots 0 to 3.
    Assist,  ///< Worn in slots 5 to 9, each paired with the slot five before it.
    Rage,    ///< Worn in slot 4.
    Feed,
};
}  // namespace CardType

/// A member named "...Adv" is the step of its namesake for each level.
struct CardDescribe {
    static constexpr int kAnyProfession = 9;

    CardDescribe() = default;
    /// The copy that a battle uses: `card` at a level, changed by the assist card `paired` with it, if any.
    /// Its `value1`, `value2` and `value4` are fractions where the table has percentages.
    CardDescribe(const CardDescribe& card, const CardDescribe* paired, int level);

    std::string id;
    std::string icon1;
    std::string icon3;
    std::string icon4;
    int bossId = 0;
    int bossChangeId = 0;  ///< The effect played when a rage card transforms its wearer.
    int shape = 0;         ///< The role that a rage card turns its wearer into.
    int index = 0;         ///< Which of the role's skills it casts, from 1.
    int color = 0;
    int type = 0;         ///< A `CardType`.
    int settingType = 0;  ///< Two cards of one group are not worn together.
    int profession = 0;
    int cd = 0;  ///< Ticks.
    int effectPercent = 0;
    int effectPercentAdv = 0;
    float percent = 0;
    float percentAdv = 0;
    int effectValue = 0;
    int effectValueAdv = 0;
    int mpFall = 0;
    std::vector<int> buffIds;  ///< The buff kind, then its parameter.
    int skillDescId = 0;
    int target = 0;
    float value1 = 0, value1Adv = 0;  ///< The buff's chance,
    float value2 = 0, value2Adv = 0;  ///< its effect as a percentage,
    float value3 = 0, value3Adv = 0;  ///< its effect as an amount,
    float value4 = 0, value4Adv = 0;  ///< the health at which it fires,
    float value5 = 0, value5Adv = 0;  ///< and its duration in ticks.
    int leftArea = 0;                 ///< The skill's reach, for automatic fighting.
    int rightArea = 0;
    int upDown = 0;
    int forceBase = 0;
    int forceAdv = 0;
    int quality1 = 0;
    int quality2 = 0;  ///< 1 marks a card that can evolve.
    int property = 0;  ///< The `EquipPropLib` id of what strengthening adds; -1 for none.
    int strengthCoin = 0;
    int strengthLimit = 0;
    int levelLimit = 0;
    std::string evolutionCard;
    std::vector<MaterialInfo> evolutionNeed;
    std::vector<std::string> strengthCard;  ///< The ids that count as this card when strengthening.
    int lossMp = 0;                         ///< These four change the card that this one is paired with.
    float lossMpPercent = 0;
    int lossCd = 0;
    float lossCdPercent = 0;

    int getSkillCommand() const;
    /// The experience of a new card.
    int getLevelUpExp() const;
    PropertyStruct getProp(int strengthLevel) const;
    int getFightValue(int level, int strengthLevel) const;
    int getEffectPercent(int level) const;
    int getEffectValue(int level) const;
    float getBuffTriggleProb(int level) const;
    float getBuffEffectPer(int level) const;
    float getBuffHurtValue(int level) const;
    float getBuffTriggleHp(int level) const;
    float getBuffLastTime(int level) const;
};

struct CardLib {
    static void initialize();
    /// An empty id gives null without a log line.
    static const CardDescribe* getCardDesc(const std::string& id);
    /// The card behind a step of the combo, counted from 0.
    static std::string getNormalAttackId(int profession, int attackIndex);
    static constexpr bool isAuxiliarySkill(int buffKind) { return buffKind >= 23 && buffKind <= 26; }
    static OrderedMap<std::string, CardDescribe> descs;
};

/// The prices of the day's n-th draw.
struct CardShopDescribe {
    int id = 0;
    int coin = 0;
    int money = 0;
    int tenMoney = 0;
};

struct CardShopLib {
    static void initialize();
    static const CardShopDescribe* getCountDesc(int id);
    static OrderedMap<int, CardShopDescribe> descs;
};

}  // namespace kx
