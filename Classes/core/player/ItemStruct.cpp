/*
 * Builds the bag's records and derives the values of a piece of equipment from two tables. The
 * item row gives the colour, which picks the experience curve, and the equipment row gives the
 * level limit, the properties and the evolution needs. Levels and properties are worked out on
 * each call from `exp` and `strengthLevel`, while `canEvolve` is stored and must be refreshed
 * after either the piece or the bag changes.
 */
#include "core/player/ItemStruct.h"

#include <algorithm>

#include "core/player/BackpackManager.h"
#include "core/player/Grade.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "data/JsonUtil.h"
#include "data/LevelTables.h"
#include "engine/base/Log.h"

namespace kx {
namespace {

// Also used by `setExpInfo` for a piece without an equipment row, so that both cases skip the cap.
constexpr int kNoMaximum = -1;

/// Picks the piece's experience curve; 0 has none.
int colorOf(const EquipStruct& piece) {
    const ItemDesc* item = piece.getItemDesc();
    return item ? item->color : 0;
}

}  // namespace

ItemStruct* ItemStruct::create(std::string itemId, int count) {
    auto* item = make<ItemStruct>();
    item->itemId = std::move(itemId);
    item->count = count;
    return item;
}

const ItemDesc* ItemStruct::getItemDesc() const {
    return ItemLib::getItemDesc(itemId);
}

EquipStruct* EquipStruct::createWithJson(int instanceId, const Json::Value& piece) {
    std::string id = JsonUtil::getStringValue(piece, "id");
    // Checked before anything is created, so a wrong id leaves no half-filled piece behind.
    // Callers must expect null.
    if (!id.starts_with('E')) {
        logLine("piece %d is no equipment: \"%s\"", instanceId, id.c_str());
        return nullptr;
    }
    auto* equip = make<EquipStruct>();
    // `id` is empty after the move, so it must not be read below this line.
    equip->itemId = std::move(id);
    equip->instanceId = instanceId;
    equip->exp = JsonUtil::getIntValue(piece, "e");
    equip->strengthLevel = JsonUtil::getIntValue(piece, "s");
    return equip;
}

const EquipDesc* EquipStruct::getEquipDesc() const {
    return EquipLib::getEquipDesc(itemId);
}

bool EquipStruct::isDescribed() const {
    return getEquipDesc() && getItemDesc();
}

int EquipStruct::getLevel() const {
    const EquipDesc* desc = getEquipDesc();
    // The curve's level is cut to the piece's own limit: 35 on the curve with a limit of 30 gives
    // 30.
    return desc ? std::min(EquipLevelLibs::getLevel(colorOf(*this), exp), desc->levelLimit) : 0;
}

int EquipStruct::getCurLevelExp() const {
    return exp - EquipLevelLibs::getMinExp(colorOf(*this), getLevel());
}

int EquipStruct::getCurLevelMaxExp() const {
    const int color = colorOf(*this);
    const int level = getLevel();
    return EquipLevelLibs::getMaxExp(color, level) - EquipLevelLibs::getMinExp(color, level);
}

void EquipStruct::setExpInfo(int newExp) {
    const EquipDesc* desc = getEquipDesc();
    const int maximum = desc ? EquipLevelLibs::getMaxExp(colorOf(*this), desc->levelLimit) : kNoMaximum;
    // With a maximum of 900, 1000 is stored as 900. Without the comparison, `std::min` would take
    // `kNoMaximum` itself and store -1.
    exp = maximum == kNoMaximum ? newExp : std::min(newExp, maximum);
}

PropertyStruct EquipStruct::getProp() const {
    // `isDescribed` keeps a null equipment row from being followed, and also leaves a piece
    // without an item row with no properties.
    return isDescribed() ? getEquipDesc()->getProp(getLevel()) : PropertyStruct();
}

PropertyStruct EquipStruct::getExtProp() const {
    return isDescribed() ? getEquipDesc()->getExtProp(getLevel()) : PropertyStruct();
}

PropertyStruct EquipStruct::getGrowProp() const {
    // Depends on the strengthen level alone; gaining experience does not change it.
    return isDescribed() ? getEquipDesc()->getGrowProp(strengthLevel) : PropertyStruct();
}

PropertyStruct EquipStruct::getTotalProp() const {
    return isDescribed() ? getEquipDesc()->getTotalProp(getLevel(), strengthLevel) : PropertyStruct();
}

void EquipStruct::setEvolutionStatus() {
    const EquipDesc* desc = getEquipDesc();
    // `getLevel` never exceeds the limit, so this holds exactly at the limit. The bag is asked
    // last.
    canEvolve = desc && desc->quality2 == kEvolvable && getLevel() >= desc->levelLimit &&
                BackpackManager::getInstance().holdsAll(desc->evolutionNeed);
}

}  // namespace kx
