/*
 * Fills the tables for equipment, its strengthening, sets, sockets and magic stones from JSON
 * files under desc/, and answers lookups on them. Every library keeps its rows in static storage
 * that its initialize fills, so a getter is of use only after that call. An EquipDesc holds no
 * stats, only ids: its stat methods go through EquipPropLib::getProp at call time, so both tables
 * must be loaded first, in either order. Tables with one row per key go through loadTable; those
 * that merge several rows, or split one file, walk the rows themselves.
 */
#include "data/EquipTables.h"

#include "data/Table.h"

namespace kx {
namespace {

// Looks up with find rather than operator[], so a missing key yields a default PropertyStruct and
// the table gains no empty entry. Level stats and set bonuses both rely on this to treat "not
// listed" as "adds nothing".
PropertyStruct propOrZero(const std::unordered_map<int, PropertyStruct>& props, int key) {
    const auto found = props.find(key);
    return found == props.end() ? PropertyStruct() : found->second;
}

// Serves as a column reader in StrengthLib::initialize, because one JSON value, the pair of id and
// count, has to fill two fields.
void readCostMaterial(StrengthDescribe& step, const Json::Value& pair) {
    step.costMaterialId = JsonUtil::asString(JsonUtil::element(pair, 0));
    step.costMaterialCount = JsonUtil::asInt(JsonUtil::element(pair, 1));
}

// Whatever is neither kSkill nor kBuild lands in the weapon table. A row with strengthenId 7 is
// therefore stored there, and getStrengthDesc has to compare strengthenId again to keep it out of
// the answers.
OrderedMap<int, StrengthDescribe>& strengthTable(int kind) {
    if (kind == StrengthLib::kSkill) return StrengthLib::strengthSkillDescs;
    return kind == StrengthLib::kBuild ? StrengthLib::strengthBuildDescs : StrengthLib::strengthWeaponDescs;
}

}  // namespace

PropertyStruct EquipDesc::getProp(int level) const {
    return EquipPropLib::getProp(propId1, level);
}

PropertyStruct EquipDesc::getExtProp(int level) const {
    return EquipPropLib::getProp(propId2, level);
}

// Both growth ids are read at the same strengthening level. A piece at level 0 gains nothing, and
// an id of -1 adds zero, so neither case needs a test here.
PropertyStruct EquipDesc::getGrowProp(int strengthLevel) const {
    return EquipPropLib::getProp(equipStr1, strengthLevel) + EquipPropLib::getProp(equipStr2, strengthLevel);
}

// The two levels are independent. With propId2 at -1 and strengthLevel 0, the sum is just
// getProp(level); with level 0 and strengthLevel 3, only the growth stats remain.
PropertyStruct EquipDesc::getTotalProp(int level, int strengthLevel) const {
    return getProp(level) + getExtProp(level) + getGrowProp(strengthLevel);
}

decltype(EquipLib::descs) EquipLib::descs;

void EquipLib::initialize() {
    using Row = EquipDesc;
    const Columns<Row> columns{{"id", &Row::id},
                               {"position", &Row::position},
                               {"profession", &Row::profession},
                               {"type", &Row::type},
                               {"quality", &Row::quality},
                               {"quality2", &Row::quality2},
                               {"exp", &Row::exp},
                               {"levelLimit", &Row::levelLimit},
                               {"strengthLimit", &Row::strengthLimit},
                               {"propId1", &Row::propId1},
                               {"propId2", &Row::propId2},
                               {"equipStr1", &Row::equipStr1},
                               {"equipStr2", &Row::equipStr2},
                               {"strengthCoin", &Row::strengthCoin},
                               {"evolutionEquip", &Row::evolutionEquip},
                               {"evolutionNeed", &Row::evolutionNeed},
                               {"strengthEquip", &Row::strengthEquip}};
    loadTable(descs, &Row::id, {"desc/equip.json", "EquipDesc begin parse", "EquipDesc init complete"}, columns);
}

// An unknown id is logged and gives null, which the caller has to test for, as ItemDesc::getIcon
// does.
const EquipDesc* EquipLib::getEquipDesc(const std::string& id) {
    return findOrLog(descs, id, "EquipDesc %s not exist");
}

PropertyStruct EquipPropDesc::getProp(int level) const {
    return propOrZero(levels, level);
}

decltype(EquipPropLib::descs) EquipPropLib::descs;

void EquipPropLib::initialize() {
    // Rows are merged into existing records below, so without this a second load would keep levels
    // that the file no longer lists. It also ends the life of the records behind pointers that
    // getEquipPropDesc gave out.
    descs.clear();
    forEachRow({"desc/equipProp.json", "EquipPropDesc begin parse", "EquipDesc init complete"},
               [](const Json::Value& row) {
                   const int id = JsonUtil::getIntValue(row, "id");
                   // Rows with the same id share one record, each adding its own level: ids 7, 7
                   // and 8 with levels 1, 2 and 1 make two records, the first with two levels. A
                   // repeated pair of id and level overwrites the earlier stats.
                   EquipPropDesc& desc = findOrAdd(descs, id);
                   desc.id = id;
                   desc.levels[JsonUtil::getIntValue(row, "level")] = PropertyStruct::fromJson(row);
               });
}

const EquipPropDesc* EquipPropLib::getEquipPropDesc(int id) {
    return descs.find(id);
}

PropertyStruct EquipPropLib::getProp(int id, int level) {
    // The test comes before the lookup, so level 0 is zero even if the file has a row for it. An
    // unlisted id takes the same path to zero through the null pointer.
    const EquipPropDesc* desc = id == -1 || level == 0 ? nullptr : getEquipPropDesc(id);
    return desc ? desc->getProp(level) : PropertyStruct();
}

decltype(StrengthenPartsLib::descs) StrengthenPartsLib::descs;

void StrengthenPartsLib::initialize() {
    using Row = StrengthenPartsDesc;
    const Columns<Row> columns{{"bodyParts", &Row::bodyParts}, {"_base", &Row::base}, {"_adv", &Row::adv}};
    loadTable(descs, &Row::bodyParts,
              {"desc/strengthenParts.json", "StrengthenPartsDesc begin parse", "StrengthenPartsDesc init complete"},
              columns);
}

const StrengthenPartsDesc* StrengthenPartsLib::getStrengthenPartsDesc(int bodyPart) {
    return findOrLog(descs, bodyPart, "Unknown StrengthenPartsDesc id:%d");
}

// Nothing is carried over from smaller counts: if the set lists bonuses for 2 and 4 pieces, a
// count of 3 gives zero, not the bonus for 2.
PropertyStruct CoverSetDesc::getProp(int count) const {
    return propOrZero(bonuses, count);
}

bool CoverSetDesc::ExistObj(const std::string& itemId) const {
    return std::ranges::find(equips, itemId) != equips.end();
}

decltype(CoverSetLib::descs) CoverSetLib::descs;

void CoverSetLib::initialize() {
    descs.clear();
    forEachRow({"desc/coverSet.json", "CoverSetDesc begin parse", "CoverSetDesc init complete"},
               [](const Json::Value& row) {
                   const int id = JsonUtil::getIntValue(row, "id");
                   // The first row of a set creates the record and supplies its pieces; the
                   // "equip" of later rows is ignored. Setting the record again for each row would
                   // throw away the bonuses gathered so far.
                   if (!descs.contains(id)) descs.set(id, {.id = id, .equips = JsonUtil::getStringArray(row, "equip")});
                   // The find cannot come back null, as the line before made sure the record
                   // exists. Rows with "num" 2 and 4 for the same id end up as two bonuses of one
                   // set.
                   descs.find(id)->bonuses[JsonUtil::getIntValue(row, "num")] = PropertyStruct::fromJson(row);
               });
}

const CoverSetDesc* CoverSetLib::getCoverSetDesc(int id) {
    return descs.find(id);
}

OrderedMap<int, StrengthDescribe> StrengthLib::strengthSkillDescs;
OrderedMap<int, StrengthDescribe> StrengthLib::strengthBuildDescs;
OrderedMap<int, StrengthDescribe> StrengthLib::strengthWeaponDescs;

void StrengthLib::initialize() {
    using Row = StrengthDescribe;
    const Columns<Row> columns{{"id", &Row::id},
                               {"strengthenId", &Row::strengthenId},
                               {"level", &Row::level},
                               {"costMoney", &Row::costMoney},
                               {"costCoin", &Row::costCoin},
                               {"costExploit", &Row::costExploit},
                               {"probability", &Row::probability},
                               {"costMaterial", readCostMaterial}};
    // One file feeds all three tables, so they are emptied together before the first row is read.
    for (const int kind : {kSkill, kBuild, kWeapon}) strengthTable(kind).clear();
    forEachRow({"desc/strengthen.json", "StrengthDescribe begin parse", "StrengthDescribe init complete"},
               [&](const Json::Value& row) {
                   const Row step = readRecord(columns, row);
                   // The kind picks the table, but the key inside it is the row's id, not its
                   // level.
                   strengthTable(step.strengthenId).set(step.id, step);
               });
}

// Level comes first and kind second; both are int, so swapped arguments still compile.
const StrengthDescribe* StrengthLib::getStrengthDesc(int level, int kind) {
    // Without this check, strengthTable would send a kind of 0 or 4 to the weapon table, where a
    // stray row with that strengthenId could match.
    if (kind < kSkill || kind > kWeapon) return nullptr;
    // The tables are keyed by id, so a level has to be searched for by its fields.
    return findFirst(strengthTable(kind),
                     [=](const StrengthDescribe& step) { return step.strengthenId == kind && step.level == level; });
}

decltype(JewelOpenLib::descs) JewelOpenLib::descs;

void JewelOpenLib::initialize() {
    using Row = JewelOpenDesc;
    const Columns<Row> columns{
        {"id", &Row::id}, {"level", &Row::level}, {"weaponEvolutionLevel", &Row::weaponEvolutionLevel}};
    loadTable(descs, &Row::id, {"desc/jewelOpen.json", "AreaDesc begin parse", nullptr}, columns);
}

const JewelOpenDesc* JewelOpenLib::getJewelOpenDesc(int id) {
    return descs.find(id);
}

decltype(MagicStoneDeslib::descs) MagicStoneDeslib::descs;

void MagicStoneDeslib::initialize() {
    using Row = MagicStoneDescribe;
    // kPlainStats stands where the other entries have a column name, and binds prop, a whole
    // PropertyStruct rather than a single value.
    const Columns<Row> columns{{"id", &Row::id},       {"color", &Row::color},
                               {"level", &Row::level}, {"position", &Row::position},
                               {"prime", &Row::prime}, {kPlainStats, &Row::prop}};
    loadTable(descs, &Row::id, {"desc/magicStone.json", "VipDescribe begin parse", "VipDescribe init complete"},
              columns);
}

const MagicStoneDescribe* MagicStoneDeslib::getMagicStoneDesByID(const std::string& id) {
    return findOrLog(descs, id, "MagicStoneDescribe id error: %s");
}

// The key is the stone's id, so the pair of slot and rank is matched by a search; rank is compared
// with the field prime.
const MagicStoneDescribe* MagicStoneDeslib::getMagicStoneDesByBodyPos(int position, int rank) {
    return findFirst(
        descs, [=](const MagicStoneDescribe& stone) { return stone.position == position && stone.prime == rank; });
}

}  // namespace kx
