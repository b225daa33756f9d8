/*
 * Keeps the role's bag in two maps, items by id with a count and equipment by piece number, and
 * works out which entries deserve a hint. Lists are built on request by filtering a map and
 * sorting by Grade, so they hold no state of their own. Changes from the server go through the
 * add, set and delete methods; after a whole batch the hints are worked out anew and, except on
 * the initial load, one change notification is posted. The hints also depend on the current role's
 * level, rank, stones and worn pieces, so they describe the role as it was at the last update.
 */
#include "core/player/BackpackManager.h"

#include <algorithm>
#include <array>

#include "core/player/CardManager.h"
#include "core/player/Grade.h"
#include "core/player/RoleProfile.h"
#include "core/util/MathUtil.h"
#include "core/util/StringUtil.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "data/JsonUtil.h"
#include "data/SysConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "engine/base/Singleton.h"

namespace kx {
namespace {

// Arrays are indexed by the position itself. Worn pieces use 1 to 9, and entry 0 is not looked at
// when hints are counted.
constexpr int kPositionCount = 10;
/// A level-up takes pieces up to this colour without asking.
constexpr int kHighestExpendableColor = 3;

Grade gradeOf(const EquipStruct* piece) {
    const EquipDesc* equip = piece->getEquipDesc();
    const ItemDesc* item = piece->getItemDesc();
    // With either description missing, the grade carries nothing but the id. Callers that need
    // real grades filter with isDescribed first.
    if (!equip || !item) return {.id = piece->itemId};
    return {equip->type == EquipDesc::kFeedType,
            item->color,
            equip->quality,
            equip->quality2,
            piece->exp,
            piece->strengthLevel,
            piece->itemId};
}

// `except` is usually the piece being improved, which must not be offered as its own material.
bool isSpare(const EquipStruct& piece, int except) {
    return piece.instanceId != except && !currentRole().wearsEquip(piece.instanceId) && piece.isDescribed();
}

/// Keeps in `best` the pieces of the highest rarity seen so far, in the order seen.
void compete(std::vector<EquipStruct*>& best, EquipStruct* piece) {
    // Every piece in `best` has the same rarity, so comparing with the front is enough. Rarities
    // 2, 2, 3, 2 give first two entries, then the 3 alone, and the last 2 is dropped.
    const int verdict = best.empty() ? 0 : BackpackManager::isBetterEquip(best.front(), piece);
    if (verdict < 0) best.clear();
    if (verdict <= 0) best.push_back(piece);
}

bool fitsEmptySlot(const MagicStoneDescribe* stone, const RoleProfile& role) {
    // Positions count from 1 and slots from 0, so position 1 looks at magicStones[0]. The range
    // checks must stay ahead of the indexing, as && stops at the first failure.
    return stone && stone->prime == role.roleRank && role.level() >= stone->level && stone->position >= 1 &&
           stone->position <= std::ssize(role.magicStones) && role.magicStones[stone->position - 1].empty();
}

bool isReadyToUse(const ItemStruct& item) {
    const ItemDesc* desc = item.getItemDesc();
    if (!desc) return false;
    if (desc->type == "magicStone")
        return fitsEmptySlot(MagicStoneDeslib::getMagicStoneDesByID(item.itemId), currentRole());
    if (desc->type != "fragment") return false;
    const FragmentDescribe* fragment = FragmentDescLib::getFragmentDescById(item.itemId);
    // With num at 30, 29 fragments are not ready and 30 are. Surplus ones do no harm.
    return fragment && item.count >= fragment->num;
}

void postHint(bool lit) {
    postNotification("backpack", Payload::ofText(lit ? "backpack_true" : "backpack_false"));
}

}  // namespace

BackpackManager& BackpackManager::getInstance() {
    return singleton<BackpackManager>();
}

// Queries.

ItemStruct* BackpackManager::getItem(std::string_view id) const {
    // The map's std::less<> allows the search by string_view without building a string.
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second.get();
}

int BackpackManager::getItemNumber(std::string_view id) const {
    const ItemStruct* item = getItem(id);
    return item ? item->count : 0;
}

int BackpackManager::getResignCnt() const {
    return getItemNumber(SysConfig::resign);
}

bool BackpackManager::holdsAll(const std::vector<MaterialInfo>& needs) const {
    // Each need is checked by itself, so two entries with the same id are not added up: needs of 3
    // and 4 pass with 4 in the bag. An empty list passes too.
    return std::ranges::all_of(needs, [this](const MaterialInfo& need) { return getItemNumber(need.id) >= need.num; });
}

ItemList BackpackManager::getAllItem() const {
    return selectRecords(items_, [](const ItemStruct&) { return true; });
}

EquipStruct* BackpackManager::getEquip(int number) const {
    const auto found = equips_.find(number);
    return found == equips_.end() ? nullptr : found->second.get();
}

EquipList BackpackManager::getAllEquip() const {
    return selectRecords(equips_, std::mem_fn(&EquipStruct::isDescribed), getAllEquip_cmp);
}

EquipList BackpackManager::getUnequipedEquip(bool feedOrder, int except) const {
    const auto accepts = [except](const EquipStruct& piece) { return isSpare(piece, except); };
    return selectRecords(equips_, accepts, feedOrder ? getUnequipedEquip_cmp : getBackpackEquip_cmp);
}

EquipList BackpackManager::getBadEquip(int except) const {
    const auto accepts = [except](const EquipStruct& piece) {
        const Grade grade = gradeOf(&piece);
        // Feed pieces skip the tests for being worn, for a description and for colour; they are
        // held back just by `except`.
        if (grade.isFeed) return piece.instanceId != except;
        return isSpare(piece, except) && grade.color <= kHighestExpendableColor;
    };
    // Spent as listed: not the richest feed first, which would feed a common piece a rare one.
    return selectRecords(equips_, accepts, [](const EquipStruct* a, const EquipStruct* b) {
        return cheapestFirst(gradeOf(a), gradeOf(b));
    });
}

EquipList BackpackManager::getSameNameEquip(const EquipStruct* piece) const {
    const EquipDesc* desc = piece ? piece->getEquipDesc() : nullptr;
    if (!desc) return {};
    const auto accepts = [&](const EquipStruct& other) {
        // Counts as the same name if the id is equal or the piece's description lists the other id
        // in strengthEquip. The list is taken from `piece`, not from the other one.
        const bool sameName =
            other.itemId == piece->itemId || std::ranges::count(desc->strengthEquip, other.itemId) > 0;
        return sameName && isSpare(other, piece->instanceId);
    };
    return selectRecords(equips_, accepts, getSameNameEquip_cmp);
}

bool BackpackManager::getAllEquip_cmp(const EquipStruct* first, const EquipStruct* second) {
    return bestFirst(gradeOf(first), gradeOf(second));
}

bool BackpackManager::getBackpackEquip_cmp(const EquipStruct* first, const EquipStruct* second) {
    const Grade a = gradeOf(first);
    const Grade b = gradeOf(second);
    // If just one of the two is a feed piece, the other goes first; the grade decides between
    // pieces of the same kind.
    return a.isFeed != b.isFeed ? b.isFeed : bestFirst(a, b);
}

bool BackpackManager::getUnequipedEquip_cmp(const EquipStruct* first, const EquipStruct* second) {
    return feedFirst(gradeOf(first), gradeOf(second));
}

bool BackpackManager::getSameNameEquip_cmp(const EquipStruct* first, const EquipStruct* second) {
    return strongestFirst(gradeOf(first), gradeOf(second));
}

int BackpackManager::isBetterEquip(const EquipStruct* first, const EquipStruct* second) {
    // Turns the three-way order into 1, -1 or 0. compete relies on the sign: -1 starts a new list
    // and 0 joins the present one.
    const auto order = gradeOf(first).rarity() <=> gradeOf(second).rarity();
    return (order > 0 ? 1 : 0) - (order < 0 ? 1 : 0);
}

// Hints.

void BackpackManager::updateBetterEquip() {
    const std::vector<int>& worn = currentRole().wornEquips;
    // Limits the loops to what both lists cover: 6 worn slots give positions 1 to 6, and 12 would
    // give 1 to 9.
    const int lastWornPosition = std::min(static_cast<int>(worn.size()), kPositionCount - 1);

    // A worn piece competes first, so that only a rarer one gets ahead of it.
    std::array<std::vector<EquipStruct*>, kPositionCount> bestByPosition;
    for (int position = 1; position <= lastWornPosition; ++position) {
        if (EquipStruct* piece = getEquip(worn[position - 1])) compete(bestByPosition[position], piece);
    }

    evolutionReady = false;
    for (const auto& [number, piece] : equips_) {
        // Clears the mark of the previous run; the last loop sets it again for the winners.
        piece->isBetter = false;
        if (!piece->isDescribed()) continue;
        const EquipDesc* desc = piece->getEquipDesc();
        // The position comes from a table and is checked before it indexes the array. Feed pieces
        // can't be worn as an improvement, so they don't compete.
        if (desc->type != EquipDesc::kFeedType && desc->position >= 0 && desc->position < kPositionCount) {
            compete(bestByPosition[desc->position], piece);
        }
        // Refreshed before canEvolve is read on the next line, so that evolutionReady rests on the
        // present materials.
        piece->setEvolutionStatus();
        evolutionReady |= piece->canEvolve;
    }

    betterEquipCount = 0;
    for (int position = 1; position <= lastWornPosition; ++position) {
        for (EquipStruct* piece : bestByPosition[position]) {
            // The worn piece entered first, so it is at the front unless something rarer cleared
            // the list. Pieces equal to it are therefore not marked. Worn rarity 4 against two
            // pieces of 5 marks both and counts 2; against two of 4 it marks none. In an empty
            // slot all of the best are marked.
            if (piece->instanceId == worn[position - 1]) break;
            piece->isBetter = true;
            ++betterEquipCount;
        }
    }
    // Covers items too, through betterItemCount, so the items need to be up to date by now.
    postHint(hasHint());
}

void BackpackManager::updateBetterItem() {
    betterItemCount = 0;
    for (const auto& [id, item] : items_) {
        item->isBetter = isReadyToUse(*item);
        if (!item->isBetter) continue;
        ++betterItemCount;
        // Lights the hint but never puts it out; "backpack_false" comes from updateBetterEquip.
        postHint(true);
    }
}

// Changes.

void BackpackManager::addItem(const std::string& id, int count) {
    // A new id gets an empty Ref from the map, which is filled at once with an item of count 0, so
    // that new and known items share the addition below.
    Ref<ItemStruct>& item = items_[id];
    if (!item) item = ItemStruct::create(id, 0);
    item->count = MathUtil::saturate(int64_t{item->count} + count);
}

void BackpackManager::deleteItem(const std::string& id, int count) {
    ItemStruct* item = getItem(id);
    if (!softAssert(item, "deleteItem: item not exist")) return;
    // The subtraction runs in 64 bits and is saturated, so it can't overflow.
    item->count = MathUtil::saturate(int64_t{item->count} - count);
    softAssert(item->count >= 0, "deleteItem: item left number < 0");
    // An item used up leaves the bag, so 5 minus 5 makes getItem return null. The local pointer
    // must not be used after this.
    if (item->count <= 0) items_.erase(id);
}

void BackpackManager::addEquip(EquipStruct* piece) {
    // A number already in the bag trips the assertion, yet the new piece still replaces the old
    // one. setEquip is the way to replace on purpose.
    if (piece) softAssert(!equips_.contains(piece->instanceId), "addEquip: equip has been exist");
    setEquip(piece);
}

void BackpackManager::setEquip(EquipStruct* piece) {
    if (piece) equips_[piece->instanceId] = piece;
}

void BackpackManager::deleteEquip(int number) {
    softAssert(equips_.erase(number) > 0, "deleteEquip: equip not exist");
}

void BackpackManager::initItemsWithJson(const Json::Value& countsById) {
    items_.clear();
    for (const std::string& id : JsonUtil::memberNames(countsById)) addItem(id, JsonUtil::getIntValue(countsById, id));
    // Unlike the later material changes, the first load posts no "packItemChange" and leaves the
    // equipment hints alone.
    updateBetterItem();
}

void BackpackManager::initEquipWithJson(const Json::Value& piecesByNumber) {
    equips_.clear();
    for (const std::string& number : JsonUtil::memberNames(piecesByNumber)) {
        addEquip(EquipStruct::createWithJson(StringUtil::strToInt(number), JsonUtil::member(piecesByNumber, number)));
    }
    // Compares with the worn pieces that the role holds at this moment, so those should be loaded
    // beforehand.
    updateBetterEquip();
}

void BackpackManager::onAddEquip(const Json::Value& pairs) {
    JsonUtil::forEachPair(pairs, [this](const Json::Value& number, const Json::Value& piece) {
        addEquip(EquipStruct::createWithJson(JsonUtil::asInt(number), piece));
    });
    // Once after the whole batch, not per piece, since every call goes through the entire bag.
    equipsChanged();
}

void BackpackManager::onEquipChange(const Json::Value& pairs) {
    JsonUtil::forEachPair(pairs, [this](const Json::Value& number, const Json::Value& piece) {
        setEquip(EquipStruct::createWithJson(JsonUtil::asInt(number), piece));
    });
    equipsChanged();
}

void BackpackManager::onRemoveEquip(const Json::Value& numbers) {
    for (const int number : JsonUtil::asIntArray(numbers)) deleteEquip(number);
    equipsChanged();
}

void BackpackManager::onAddMaterial(const Json::Value& pairs) {
    for (const MaterialInfo& material : JsonUtil::asPairList(pairs)) addItem(material.id, material.num);
    itemsChanged();
}

void BackpackManager::onRemoveMaterial(const Json::Value& pairs) {
    for (const MaterialInfo& material : JsonUtil::asPairList(pairs)) deleteItem(material.id, material.num);
    itemsChanged();
}

void BackpackManager::equipsChanged() {
    // Comes before the notification, so that listeners read the new marks and counts.
    updateBetterEquip();
    postNotification("packEquipChange");
}

void BackpackManager::itemsChanged() {
    // Goes first because updateBetterEquip ends by posting the hint for the whole bag, which
    // includes the item count set here. In the other order the icon could be left showing the old
    // count.
    updateBetterItem();
    // Evolving takes materials, so the hints of pieces and cards change with them.
    updateBetterEquip();
    CardManager::getInstance().updateBetterCard();
    postNotification("packItemChange");
}

}  // namespace kx
