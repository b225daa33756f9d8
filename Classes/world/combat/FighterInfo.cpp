/*
 * Builds a battle participant from a role profile, from the server's JSON, or from the tutorial's
 * fixed stats and decks. Each way fills `cards` by slot and then calls loadCardDescribe, without
 * which battleCard finds nothing. Only the profile way creates a RoleProperty, so only such a
 * fighter can have its stats recalculated. Empty slots stay in the list as null, because a card's
 * position is its slot number.
 */
#include "world/combat/FighterInfo.h"

#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "core/player/RoleProfile.h"
#include "data/EntityDescribe.h"
#include "data/ItemTables.h"
#include "data/JsonUtil.h"
#include "data/LevelTables.h"
#include "data/SysConfig.h"

namespace kx {
namespace {

constexpr int kMostPotions = 3;

// Pairs each short JSON key with the stat it fills; createWithJson walks this table, so a new stat
// from the server needs only a row here.
constexpr std::pair<const char*, int PropertyStruct::*> kStatKeys[] = {
    {"bl", &PropertyStruct::blood},
    {"mm", &PropertyStruct::maxMp},
    {"mr", &PropertyStruct::mpRecover},
    {"at", &PropertyStruct::attack},
    {"de", &PropertyStruct::defense},
    {"sh", &PropertyStruct::storm_hit},
    {"tn", &PropertyStruct::toughness},
    {"sd", &PropertyStruct::sunder},
    {"so", &PropertyStruct::shooting},
    {"dd", &PropertyStruct::dodge},
    {"dr", &PropertyStruct::damage_reduction},
};

// Falls back to suit 0 for a number outside the known variants, negative ones included.
int knownSuit(int suit) {
    return suit >= 0 && suit < EntityDescribe::kVariants ? suit : 0;
}

FighterInfo* namedAfter(const RoleProfile& role) {
    FighterInfo* fighter = FighterInfo::create();
    fighter->rid = role.roleId;
    fighter->name = role.roleName;
    fighter->profession = role.profession;
    return fighter;
}

/// Null for an unknown id.
CardStruct* newCard(const std::string& id) {
    const CardDescribe* desc = CardLib::getCardDesc(id);
    if (!desc) return nullptr;
    auto* card = make<CardStruct>();
    card->cardId = id;
    card->exp = desc->getLevelUpExp();
    return card;
}

}  // namespace

bool FighterInfo::init() {
    restReplyHpNumber();
    reviveItems = BackpackManager::getInstance().getItemNumber(kReviveItemId);
    // A potion whose `num` is 30 restores 0.3; without a description the fraction stays 0.
    if (const MedicineDesc* potion = MedicineLib::getMedicineDesc(kPotionId))
        potionHeal = static_cast<float>(potion->num) / 100;
    return true;
}

FighterInfo* FighterInfo::createWithRole(const RoleProfile& role) {
    FighterInfo* fighter = namedAfter(role);
    fighter->level = role.level();
    fighter->suit = knownSuit(role.fashionId);
    // Numbers below 1 mark an empty slot. It still takes a null entry, or the later cards would
    // move to wrong slots.
    for (const int number : role.skillSlots)
        fighter->cards.emplace_back(number < 1 ? nullptr : CardManager::getInstance().getCard(number));
    EquipList equips;
    for (const int number : role.wornEquips) equips.emplace_back(BackpackManager::getInstance().getEquip(number));

    // The cards must be in place by now: RoleProperty copies the list and calculates at once, in
    // its constructor. A later change to `cards` has to be made in its sources too before
    // updateProp can count it.
    fighter->roleProperty = RoleProperty::create({
        .profession = role.profession,
        .level = fighter->level,
        .rank = role.roleRank,
        .equips = std::move(equips),
        .cards = fighter->cards,
        .magicStones = role.magicStones,
        .fashions = role.fashions,
        .bodyPartLevels = role.bodyPartLevels,
        .weaponId = role.weaponEvolutionLevel,
        .weaponLevel = role.weaponStrengthLevel,
        .fateCells = role.fateCells,
        .spiritLevel = PetLevelDescLib::getInstance()->getLevel(role.spiritExp),
        .spiritRank = role.spiritRank,
    });
    fighter->initWithProp(*fighter->roleProperty);
    fighter->loadCardDescribe();
    return fighter;
}

FighterInfo* FighterInfo::createWithJson(const Json::Value& json) {
    using namespace JsonUtil;
    FighterInfo* fighter = create();
    fighter->rid = getIntValue(json, "r");
    fighter->name = getStringValue(json, "n");
    fighter->level = getIntValue(json, "l");
    fighter->profession = getIntValue(json, "t");
    fighter->suit = knownSuit(getIntValue(json, "f"));
    fighter->camp = static_cast<Camp>(getIntValue(json, "gid", static_cast<int>(Camp::Players)));
    // The stats arrive as finished totals, so no RoleProperty is made and updateProp leaves them
    // alone.
    for (const auto& [key, stat] : kStatKeys) fighter->prop.*stat = getIntValue(json, key);
    for (const Json::Value& card : elements(json, "sku"))
        fighter->cards.emplace_back(card.isObject() ? CardStruct::createWithJson(0, card) : nullptr);
    fighter->loadCardDescribe();
    return fighter;
}

FighterInfo* FighterInfo::getNewGuildFighter() {
    FighterInfo* fighter = namedAfter(currentRole());
    fighter->level = 1;
    fighter->initWithJson(SysConfig::firstAreaProperty);
    // Professions count from 1 and decks from 0. Profession 0 wraps round to a huge index, fails
    // the bound and gets no cards.
    if (const auto deck = static_cast<size_t>(fighter->profession - 1); deck < SysConfig::firstAreaSkill.size()) {
        for (const std::string& id : SysConfig::firstAreaSkill[deck]) fighter->cards.emplace_back(newCard(id));
    }
    fighter->loadCardDescribe();
    return fighter;
}

// Call this again after any change to `cards`. It destroys the previous battle copies, so pointers
// that battleCard returned earlier must not be kept across it.
void FighterInfo::loadCardDescribe() {
    const auto descIn = [this](size_t slot) {
        return slot < cards.size() && cards[slot] ? cards[slot]->getCardDesc() : nullptr;
    };
    battleCards_.assign(cards.size(), std::nullopt);
    for (size_t slot = 0; slot < cards.size(); ++slot) {
        // Slots 0 to kRageSlot are each paired with the card kFirstPassiveSlot places further on;
        // the slots after them get a copy without a partner.
        const CardDescribe* paired = slot <= kRageSlot ? descIn(slot + CardManager::kFirstPassiveSlot) : nullptr;
        if (const CardDescribe* desc = descIn(slot)) battleCards_[slot].emplace(*desc, paired, cards[slot]->getLevel());
    }
    // Without a rage card both fields keep their values, which are -1 and Skill1 on a new fighter.
    if (const CardDescribe* rage = battleCard(kRageSlot)) {
        morphRoleId = rage->shape;
        rageState = RoleStateUtil::getBossSkillStateWithIndex(rage->index);
    }
}

const CardDescribe* FighterInfo::battleCard(int slot) const {
    // A negative slot becomes a huge index here, so the single bound check below rejects it as
    // well.
    const auto index = static_cast<size_t>(slot);
    return index < battleCards_.size() && battleCards_[index] ? &*battleCards_[index] : nullptr;
}

// Reads the current `prop`, so after a change to the sources updateProp has to come first.
int FighterInfo::getFightValue() const {
    int value = prop.getFightValue();
    for (const CardStruct* card : cards) {
        if (card) value += card->getFightValue();
    }
    return value;
}

void FighterInfo::updateProp() {
    if (!roleProperty) return;
    roleProperty->calculate();
    initWithProp(*roleProperty);
}

void FighterInfo::restReplyHpNumber() {
    // Seven potions in the bag give 3 for the battle, two give 2.
    potions = std::min(BackpackManager::getInstance().getItemNumber(kPotionId), kMostPotions);
}

}  // namespace kx
