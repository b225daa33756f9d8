/*
 * Loads the role's growth tables from JSON files under desc/ and looks rows up by the key each
 * table was built on. That key differs: the soul weapon needs an id and a profession, ranks and
 * GodStrengthDesc go by a level, fashions and titles by id. Each initialize has to run before its
 * table is read. Some lookups log a missing key and others return null quietly, so callers must
 * allow for null either way.
 */
#include "data/GrowthTables.h"

#include "data/Table.h"

namespace kx {

decltype(WeaponLib::descs) WeaponLib::descs;

// Rows are read by hand rather than through loadTable, because the key is a pair: one id has a row
// for each profession, and the id alone would not tell them apart.
void WeaponLib::initialize() {
    using Row = WeaponDesc;
    const Columns<Row> columns{{"_base", &Row::base},
                               {"_adv", &Row::adv},
                               {"id", &Row::id},
                               {"profession", &Row::profession},
                               {"evolutionLevel", &Row::evolutionLevel},
                               {"color", &Row::color},
                               {"level", &Row::level},
                               {"evolution", &Row::evolution},
                               {"pve", &Row::pve},
                               {"levelLimit", &Row::levelLimit},
                               {"evolutionNeed", &Row::evolutionNeed}};
    descs.clear();
    forEachRow({"desc/weapon.json", "WeaponDesc begin parse", "WeaponDesc init complete"}, [&](const Json::Value& row) {
        const Row weapon = readRecord(columns, row);
        // The outer entry is made when an id first turns up, then shared. Rows (1, 1) and (1, 2)
        // give one outer entry holding two weapons.
        findOrAdd(descs, weapon.id).set(weapon.profession, weapon);
    });
}

// Null means either an unknown id or a known id without that profession; nothing is logged in
// either case. The first result must be tested before the second lookup, since it is a pointer to
// the inner map.
const WeaponDesc* WeaponLib::getWeaponDesc(int id, int profession) {
    const auto* byProfession = descs.find(id);
    return byProfession ? byProfession->find(profession) : nullptr;
}

decltype(FashionsLib::fashionsDescDic) FashionsLib::fashionsDescDic;

void FashionsLib::initialize() {
    using Row = FashionsDescribe;
    // The strings have to match the keys in the JSON file, including the spelling "prioritye"; the
    // member names are free to differ, as base and adv do in other tables.
    const Columns<Row> columns{
        {"id", &Row::id},       {"icon", &Row::icon}, {"name", &Row::name},   {"prioritye", &Row::prioritye},
        {"color", &Row::color}, {"vip", &Row::vip},   {"level", &Row::level}, {kPlainStats, &Row::prop}};
    loadTable(fashionsDescDic, &Row::id,
              {"desc/fashions.json", "FashionsDescribe begin parse", "FashionsDescribe init complete"}, columns);
}

const FashionsDescribe* FashionsLib::getFashionsDescByID(int id) {
    return findOrLog(fashionsDescDic, id, "FashionsDescribe id error: %d");
}

decltype(RoleMagicLib::roleDic) RoleMagicLib::roleDic;

void RoleMagicLib::initialize() {
    using Row = RoleMagicDescribe;
    const Columns<Row> columns{{"id", &Row::id},
                               {"evolutionLevel", &Row::evolutionLevel},
                               {"color", &Row::color},
                               {"_base", &Row::base},
                               {"_adv", &Row::adv}};
    // The key is evolutionLevel, not id, which is why getLevelDesc takes a rank. The level passed
    // to RoleMagicDescribe::getProp is a separate number.
    loadTable(roleDic, &Row::evolutionLevel,
              {"desc/role.json", "RoleMagicDescribe begin parse", "RoleMagicDescribe init complete"}, columns);
}

const RoleMagicDescribe* RoleMagicLib::getLevelDesc(int evolutionLevel) {
    return findOrLog(roleDic, evolutionLevel, "CardShopDescribe null : %d");
}

decltype(GodStrengthDescLib::descs) GodStrengthDescLib::descs;

void GodStrengthDescLib::initialize() {
    using Row = GodStrengthDesc;
    const Columns<Row> columns{{"id", &Row::id},
                               {"level", &Row::level},
                               {"coin", &Row::coin},
                               {"probability", &Row::probability},
                               {"isRollBack", &Row::isRollBack},
                               {"costMaterial", &Row::costMaterial},
                               {"guarantees", &Row::guarantees},
                               {kPlainStats, &Row::prop}};
    // Keyed by level, so descs.find expects a strengthening level; passing a row's id would look
    // up the wrong thing.
    loadTable(descs, &Row::level,
              {"desc/godStrengthen.json", "GodStrengthDesc init begin", "GodStrengthDesc init complete"}, columns);
}

decltype(TitleLib::descs) TitleLib::descs;

void TitleLib::initialize() {
    using Row = TitleDesc;
    const Columns<Row> columns{{"id", &Row::id}, {"pic", &Row::pic}, {"bg", &Row::bg}};
    loadTable(descs, &Row::id, {"desc/titleDesc.json", "TitleDesc beging parse", "TitleDesc init complete"}, columns);
}

// An unlisted title gives null without a log entry.
const TitleDesc* TitleLib::getTitleDesc(int id) {
    return descs.find(id);
}

}  // namespace kx
