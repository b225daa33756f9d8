/*
 * Adds up combat stats from the description tables. A role's total starts from its profession at
 * its level, and each further source is added on top; a trap has a single source. The propAt and
 * propOf helpers turn a missing description into empty stats, so the sums need no null checks for
 * table lookups.
 */
#include "world/combat/RoleProperty.h"

#include "data/EquipTables.h"
#include "data/GrowthTables.h"
#include "data/ItemTables.h"
#include "data/RoleTables.h"

namespace kx {
namespace {

template <class Desc>
PropertyStruct propAt(const Desc* desc, int level) {
    return desc ? desc->getProp(level) : PropertyStruct{};
}

template <class Desc>
PropertyStruct propOf(const Desc* desc) {
    return desc ? desc->prop : PropertyStruct{};
}

/// The fates themselves, and each set's bonus for every even number of its pieces.
PropertyStruct fateStats(const std::vector<ObjFatePackCell>& cells) {
    PropertyStruct sum;
    // Marks the cells whose set has been summed, so that a set counts once and not once per piece.
    std::vector<bool> isCounted(cells.size());
    for (size_t index = 0; index < cells.size(); ++index) {
        // Empty sockets have ids of their own, which the table's getter would log as misses.
        const FateDesc* fate = FateLib::descs.find(cells[index].id);
        if (!fate) continue;
        sum += fate->getProp(fate->GetLevel(cells[index].level));

        const CoverSetDesc* set =
            isCounted[index] || fate->coverSet == 0 ? nullptr : CoverSetLib::getCoverSetDesc(fate->coverSet);
        if (!set) continue;
        int pieces = 0;
        for (size_t other = 0; other < cells.size(); ++other) {
            if (!set->ExistObj(cells[other].id)) continue;
            isCounted[other] = true;
            // The bonuses add up: five pieces of a set earn those for 2 and for 4, and the fifth
            // brings nothing more.
            if (++pieces % 2 == 0) sum += set->getProp(pieces);
        }
    }
    return sum;
}

}  // namespace

void RoleProperty::calculate() {
    constexpr int kNone = StatSources::kNone;
    // Assigns where the later lines add, so calculating again starts afresh instead of doubling
    // the stats.
    prop = propAt(RoleDescLib::getRoleDesc(sources.profession), sources.level);
    if (sources.rank >= 0) prop += propAt(RoleMagicLib::getLevelDesc(sources.rank), sources.level);
    for (const EquipStruct* piece : sources.equips) {
        if (piece) prop += piece->getTotalProp();
    }
    // Null entries are empty slots.
    for (const CardStruct* card : sources.cards) {
        if (card) prop += card->getProp();
    }
    for (const std::string& stone : sources.magicStones) {
        if (!stone.empty()) prop += propOf(MagicStoneDeslib::getMagicStoneDesByID(stone));
    }
    for (const int fashion : sources.fashions) prop += propOf(FashionsLib::getFashionsDescByID(fashion));
    // Parts are stored from 0 but described from 1, so part 0 looks up description 1.
    for (const auto& [part, level] : sources.bodyPartLevels)
        prop += propAt(StrengthenPartsLib::getStrengthenPartsDesc(part + 1), level);
    if (sources.weaponId != kNone)
        prop += propAt(WeaponLib::getWeaponDesc(sources.weaponId, sources.profession), sources.weaponLevel);
    prop += fateStats(sources.fateCells);
    // Both numbers are needed, the rank to find the description and the level to read its stats.
    if (sources.spiritLevel != kNone && sources.spiritRank != kNone) {
        prop += propAt(GodDescLib::getGodDesc(0, sources.spiritRank), sources.spiritLevel);
    }
}

TrapProperty::TrapProperty(int trapId, int level) {
    prop = propAt(TrapDescLib::getRoleDesc(trapId), level);
}

}  // namespace kx
