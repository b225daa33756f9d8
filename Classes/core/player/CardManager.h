// The role's skill cards, and the hint that lights the skill icon. A sync replaces cards: keep a `Ref` or the number.
#pragma once

#include <json/forwards.h>

#include "core/player/CardStruct.h"
#include "engine/base/OrderedMap.h"

namespace kx {

class CardManager {
public:
    static constexpr int kNone = -1;
    /// Slots 0 to 3 take fighting skills, 4 the transformation, and 5 to 9 the passive cards paired with those five.
    static constexpr int kSlotCount = 10;
    static constexpr int kTransformSlot = 4;
    static constexpr int kFirstPassiveSlot = 5;

    static CardManager& getInstance();

    /// Null when the role has none.
    CardStruct* getCard(int number) const;
    /// The slot that holds the card, or `kNone`.
    static int getIsWearSkill(int number);
    /// The passive slot paired with a slot; a passive slot is its own.
    static int getPassivePos(int slot);

    // The lists leave out cards that have no description. `type` and `group` are a `CardType`.
    /// Best first.
    CardList getAllCard() const;
    /// The unworn cards, oldest first.
    CardList getCardNoWearIn(int except = kNone) const;
    /// The unworn cards that can strengthen this one.
    CardList getSameNameCard(const CardStruct* card) const;
    /// The cards of a type that the role's profession can use, worn or not, best first.
    CardList getProgressCard(int type, int except = kNone) const;
    /// What a level-up may take without asking: every feed card, and the group's unworn cards of a low colour. In the
    /// order of spending, the cheapest first.
    CardList getBadNowearCard(int group, int except = kNone) const;
    /// What a level-up may take at all: unworn feed cards and cards of the group. Feed first, then the worst.
    CardList getCardNoWearProgressCard(int group, int except = kNone) const;

    // The orders of those lists, for cards that have their description.
    static bool getAllCard_cmp(const CardStruct* first, const CardStruct* second);
    static bool getSameNameCard_cmp(const CardStruct* first, const CardStruct* second);
    static bool getBadNowearCard_cmp(const CardStruct* first, const CardStruct* second);

    /// Marks the cards that would fill an empty slot; posts "skill" with "skill_true" or "skill_false".
    void updateBetterCard();
    /// Whether the skill icon shows its dot.
    bool hasHint() const { return betterCardCount > 0 || evolutionReady; }

    void addCard(int number, CardStruct* card);
    void updateCard(int number, CardStruct* card);
    void deleteCard(int number);

    // From the server. All but the first post "CardChange".
    void initWithJson(const Json::Value& cardsByNumber);
    void onAddSkill(const Json::Value& pairs);
    void onSkillChange(const Json::Value& pairs);
    void onRemoveSkill(const Json::Value& numbers);

    int betterCardCount = 0;
    /// Some card can evolve.
    bool evolutionReady = false;

private:
    void storePairs(const Json::Value& pairs, void (CardManager::*store)(int, CardStruct*));
    void cardsChanged();

    OrderedMap<int, Ref<CardStruct>> cards_;
};

}  // namespace kx
