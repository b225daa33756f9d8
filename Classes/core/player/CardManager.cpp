/*
 * Keeps the role's cards in a map keyed by number, answers filtered and sorted queries over it,
 * and works out the hint for the skill icon. A query passes a test to `selectRecords` and, where
 * order matters, a comparison of the `Grade` values built from each card and its description.
 * Which cards are worn is not stored here: it is read from the current role's `skillSlots` on each
 * question, so the role must be in place first. Server changes end in `cardsChanged`, while
 * `addCard`, `updateCard` and `deleteCard` alone touch only the map and leave the hint as it was.
 */
#include "core/player/CardManager.h"

#include <algorithm>
#include <set>

#include "core/player/Grade.h"
#include "core/player/RoleProfile.h"
#include "core/util/StringUtil.h"
#include "data/CardTables.h"
#include "data/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "engine/base/Singleton.h"

namespace kx {
namespace {

constexpr int kOpenSlot = 0;
/// A level-up takes cards up to this colour without asking.
constexpr int kHighestExpendableColor = 2;

// The grade's `id` is a view into the card's own `cardId`, so a grade must not outlive its card.
// Without a description only the id is set, and the card ranks as a colour 0 card that is not
// feed.
Grade gradeOf(const CardStruct* card) {
    const CardDescribe* desc = card->getCardDesc();
    if (!desc) return {.id = card->cardId};
    return {desc->type == CardType::Feed, desc->color, desc->quality1, desc->quality2, card->exp,
            card->strengthLevel,          card->cardId};
}

int typeOfSlot(int slot) {
    // This test has to come first: slot 4 is also below `kFirstPassiveSlot` and would otherwise
    // count as a fighting slot.
    if (slot == CardManager::kTransformSlot) return CardType::Rage;
    return slot < CardManager::kFirstPassiveSlot ? CardType::Fight : CardType::Assist;
}

/// Fighting and rage cards feed each other; assist cards keep to themselves.
bool isOfGroup(int type, int group) {
    // A group that is neither fighting, rage nor assist matches nothing, so feed cards have to be
    // let in by the callers.
    const auto isActive = [](int cardType) { return cardType == CardType::Fight || cardType == CardType::Rage; };
    return isActive(group) ? isActive(type) : group == CardType::Assist && type == CardType::Assist;
}

bool isSpare(const CardStruct& card, int except) {
    return card.cardIndex != except && CardManager::getIsWearSkill(card.cardIndex) == CardManager::kNone;
}

/// Turns a test of a card and its description into a filter that drops cards without one.
template <class Test>
auto described(Test test) {
    // The test is copied into the filter, but whatever the test itself captured by reference must
    // still live when the filter runs.
    return [test](const CardStruct& card) {
        const CardDescribe* desc = card.getCardDesc();
        return desc && test(card, *desc);
    };
}

}  // namespace

CardManager& CardManager::getInstance() {
    return singleton<CardManager>();
}

// Queries.

CardStruct* CardManager::getCard(int number) const {
    return cards_.get(number);
}

// Gives the first match if a number stands in several slots. Zero marks an open slot, so asking
// for 0 finds the first open slot and not a card.
int CardManager::getIsWearSkill(int number) {
    const std::vector<int>& slots = currentRole().skillSlots;
    const auto slot = std::ranges::find(slots, number);
    return slot == slots.end() ? kNone : static_cast<int>(slot - slots.begin());
}

// Slot 2 gives 7, slot 4 gives 9, and slot 7 stays 7. A negative slot gives `kNone`, so the result
// of `getIsWearSkill` can be passed in unchecked.
int CardManager::getPassivePos(int slot) {
    if (slot < 0) return kNone;
    return slot < kFirstPassiveSlot ? slot + kFirstPassiveSlot : slot;
}

CardList CardManager::getAllCard() const {
    // The returned description pointer serves as the test: null drops the card.
    return selectRecords(cards_, std::mem_fn(&CardStruct::getCardDesc), getAllCard_cmp);
}

CardList CardManager::getCardNoWearIn(int except) const {
    // No comparison is passed, so the map's own order is kept.
    return selectRecords(cards_,
                         [except](const CardStruct& card) { return isSpare(card, except) && card.getCardDesc(); });
}

CardList CardManager::getSameNameCard(const CardStruct* card) const {
    const CardDescribe* own = card ? card->getCardDesc() : nullptr;
    if (!own) return {};
    const auto accepts = [&](const CardStruct& other, const CardDescribe&) {
        // Only the asking card's `strengthCard` list counts. If A lists B but B does not list A, B
        // shows up for A and A does not show up for B.
        const bool sameName = other.cardId == card->cardId || std::ranges::count(own->strengthCard, other.cardId) > 0;
        return sameName && isSpare(other, card->cardIndex);
    };
    return selectRecords(cards_, described(accepts), getSameNameCard_cmp);
}

CardList CardManager::getProgressCard(int type, int except) const {
    const auto accepts = [=](const CardStruct& card, const CardDescribe& desc) {
        const bool usable =
            desc.profession == currentRole().profession || desc.profession == CardDescribe::kAnyProfession;
        return usable && desc.type == type && card.cardIndex != except;
    };
    return selectRecords(cards_, described(accepts), getAllCard_cmp);
}

CardList CardManager::getBadNowearCard(int group, int except) const {
    const auto accepts = [=](const CardStruct& card, const CardDescribe& desc) {
        if (desc.type == CardType::Feed) return true;
        // The colour limit binds the group's cards only: a feed card of colour 3 is listed, a
        // fighting card of colour 3 is not.
        return isOfGroup(desc.type, group) && desc.color <= kHighestExpendableColor && isSpare(card, except);
    };
    // Spent as listed: not the richest tome first, which would feed a common card a rare one.
    return selectRecords(cards_, described(accepts), [](const CardStruct* a, const CardStruct* b) {
        return cheapestFirst(gradeOf(a), gradeOf(b));
    });
}

CardList CardManager::getCardNoWearProgressCard(int group, int except) const {
    const auto accepts = [=](const CardStruct& card, const CardDescribe& desc) {
        // The brackets matter: feed cards must be spare here too. There is no colour limit, so a
        // precious card of the group can appear.
        return (desc.type == CardType::Feed || isOfGroup(desc.type, group)) && isSpare(card, except);
    };
    return selectRecords(cards_, described(accepts), getBadNowearCard_cmp);
}

bool CardManager::getAllCard_cmp(const CardStruct* first, const CardStruct* second) {
    return bestFirst(gradeOf(first), gradeOf(second));
}

bool CardManager::getSameNameCard_cmp(const CardStruct* first, const CardStruct* second) {
    return strongestFirst(gradeOf(first), gradeOf(second));
}

// Despite its name this orders `getCardNoWearProgressCard`; `getBadNowearCard` sorts with
// `cheapestFirst`. Feed of colour 4 comes before feed of colour 2, and after all feed a colour 1
// card comes before a colour 3 card.
bool CardManager::getBadNowearCard_cmp(const CardStruct* first, const CardStruct* second) {
    return feedFirst(gradeOf(first), gradeOf(second));
}

// The hint.

void CardManager::updateBetterCard() {
    const std::vector<int>& slots = currentRole().skillSlots;
    std::set<int> openTypes;
    std::set<int> wornSettings;
    // The role's list may be shorter than ten slots, so both bounds are needed. Slots missing from
    // it count neither as open nor as worn.
    for (int slot = 0; slot < kSlotCount && slot < std::ssize(slots); ++slot) {
        if (slots[slot] == kOpenSlot) openTypes.insert(typeOfSlot(slot));
        // A sync fills the slots before it brings the cards, so a slot may name one that is not here yet.
        const CardStruct* worn = slots[slot] > 0 ? getCard(slots[slot]) : nullptr;
        if (const CardDescribe* desc = worn ? worn->getCardDesc() : nullptr) wornSettings.insert(desc->settingType);
    }

    // Both results are built up in the loop below, so they start afresh on each call.
    betterCardCount = 0;
    evolutionReady = false;
    for (const auto& [number, card] : cards_) {
        // Cleared before the description is looked at, so that a card without one does not keep an
        // old mark.
        card->isBetter = false;
        const CardDescribe* desc = card->getCardDesc();
        if (!desc) continue;
        if (openTypes.contains(desc->type)) {
            // A setting type that is already worn would bring nothing new to the open slot. This
            // also keeps the worn cards themselves from being marked.
            if (wornSettings.contains(desc->settingType)) continue;
            card->isBetter = true;
            ++betterCardCount;
        }
        card->setEvolutionStatus();
        if (!card->canEvolve) continue;
        evolutionReady = true;
        logLine("updateEvolutionStatusToCard%d", number);
    }
    // Posted on each call, even when the answer is the same as before.
    postNotification("skill", Payload::ofText(hasHint() ? "skill_true" : "skill_false"));
}

// Changes.

void CardManager::addCard(int number, CardStruct* card) {
    softAssert(!cards_.contains(number), "The card is already exist");
    updateCard(number, card);
}

void CardManager::updateCard(int number, CardStruct* card) {
    cards_.set(number, card);
}

void CardManager::deleteCard(int number) {
    // The erasing happens inside the check's argument, so taking out the check would take out the
    // deletion as well.
    softAssert(cards_.erase(number), "The card is not exist");
}

void CardManager::initWithJson(const Json::Value& cardsByNumber) {
    // The reply is the full set: a card it does not name is gone afterwards.
    cards_.clear();
    for (const std::string& name : JsonUtil::memberNames(cardsByNumber)) {
        const int number = StringUtil::strToInt(name);
        updateCard(number, CardStruct::createWithJson(number, JsonUtil::member(cardsByNumber, name)));
    }
    updateBetterCard();
}

void CardManager::onAddSkill(const Json::Value& pairs) {
    storePairs(pairs, &CardManager::addCard);
}

// Each card is replaced by a new record and not merged, so its marks start out false until
// `cardsChanged` recomputes the hint.
void CardManager::onSkillChange(const Json::Value& pairs) {
    storePairs(pairs, &CardManager::updateCard);
}

void CardManager::onRemoveSkill(const Json::Value& numbers) {
    for (const int number : JsonUtil::asIntArray(numbers)) deleteCard(number);
    cardsChanged();
}

// `store` is the only difference between adding and changing. The whole batch is stored before the
// single `cardsChanged`, so observers do not see it half done.
void CardManager::storePairs(const Json::Value& pairs, void (CardManager::*store)(int, CardStruct*)) {
    JsonUtil::forEachPair(pairs, [&](const Json::Value& first, const Json::Value& card) {
        const int number = JsonUtil::asInt(first);
        (this->*store)(number, CardStruct::createWithJson(number, card));
    });
    cardsChanged();
}

void CardManager::cardsChanged() {
    // The hint goes first, so that observers of "CardChange" already read the new
    // `betterCardCount`.
    updateBetterCard();
    postNotification("CardChange");
}

}  // namespace kx
