/*
 * Loads levels, areas and survival steps from JSON files into static tables and looks their rows
 * up by key. Each initialize() pairs column names with struct members and hands the pairs to
 * loadTable() together with the member that serves as key, so it has to run before a lookup can
 * find anything. A level's waves are nested rows, which in turn hold appearances, monsters and
 * traps; their column sets are the constants below. PveDesc also works out its area and difficulty
 * from the digits of its id.
 */
#include "data/MissionTables.h"

#include "data/Table.h"

namespace kx {
namespace {

// A member missing from a column set is not filled from the file, so a new field needs an entry
// here as well as in the struct.
const Columns<MonsterDesc> kMonsterColumns{
    {"roleId", &MonsterDesc::roleId},       {"level", &MonsterDesc::level},
    {"aiId", &MonsterDesc::aiId},           {"posX", &MonsterDesc::posX},
    {"posY", &MonsterDesc::posY},           {"isLeft", &MonsterDesc::isLeft},
    {"isBoss", &MonsterDesc::isBoss},       {"isElite", &MonsterDesc::isElite},
    {"recoverHp", &MonsterDesc::recoverHp}, {"monsterBuff", &MonsterDesc::monsterBuff}};

const Columns<TrapDesc> kTrapColumns{{"trapId", &TrapDesc::trapId}, {"level", &TrapDesc::level},
                                     {"aiId", &TrapDesc::aiId},     {"posX", &TrapDesc::posX},
                                     {"posY", &TrapDesc::posY},     {"isLeft", &TrapDesc::isLeft}};

const Columns<AppearDesc> kAppearColumns{{"counts", &AppearDesc::counts}, {"frame", &AppearDesc::frame}};

// Has to stay below the three sets it names: constants of one source file are initialized in the
// order they are written.
const Columns<WaveDesc> kWaveColumns{{"leftSide", &WaveDesc::leftSide},
                                     {"rightSide", &WaveDesc::rightSide},
                                     {"curWaves", &WaveDesc::curWaves},
                                     {"wavesOnceCounts", &WaveDesc::wavesOnceCounts},
                                     {"intervalTime", &WaveDesc::intervalTime},
                                     nestedRows("appears", &WaveDesc::appears, kAppearColumns),
                                     nestedRows("monsters", &WaveDesc::monsters, kMonsterColumns),
                                     nestedRows("traps", &WaveDesc::traps, kTrapColumns)};

/// A mission's level id has seven digits, and its hundred-thousands digit tells the family it belongs to.
bool isMissionOfFamilyUpTo(int levelId, int lastFamily) {
    // For 1200013, dividing by 100000 gives 12, and the remainder by 10 gives family 2. That
    // passes for a lastFamily of 2 but not of 1. Family 0 passes too, while ids up to 1000000 fail
    // whatever their digits.
    return levelId > 1000000 && levelId / 100000 % 10 <= lastFamily;
}

}  // namespace

// Families 0 to 2 drop the last digit, so 1200013 belongs to area 120001. Other ids are their own
// area: 1300013 stays 1300013.
int PveDesc::getAreaId() const {
    return isMissionOfFamilyUpTo(id, 2) ? id / 10 : id;
}

// The limit is one family lower than in getAreaId(). 1100013 has difficulty 3, but 1200013 gives 0
// even though its last digit is cut off for the area.
int PveDesc::getDiffcult() const {
    return isMissionOfFamilyUpTo(id, 1) ? id % 10 : 0;
}

decltype(PveDescLib::descs) PveDescLib::descs;

void PveDescLib::initialize() {
    using Row = PveDesc;
    // The waves are read through kWaveColumns, so one row of this file brings its whole tree of
    // waves, monsters and traps.
    const Columns<Row> columns{{"id", &Row::id}, {"bgId", &Row::bgId}, nestedRows("waves", &Row::waves, kWaveColumns)};
    loadTable(descs, &Row::id, {"desc/pveDesc.json", "PveDesc begin parse", "PveDesc init complete", ""}, columns);
}

const PveDesc* PveDescLib::getPveDesc(int id) {
    return descs.find(id);
}

decltype(AreaLib::descs) AreaLib::descs;

void AreaLib::initialize() {
    using Row = AreaDesc;
    // The number in the file is cast straight to the enum, so 2 becomes Dungeon, and a cell that
    // is no number reads as 0, which is None. The order of PveMode's enumerators is thus part of
    // the file format: inserting one in the middle would shift the meaning of the numbers after
    // it.
    const auto readMode = [](Row& area, const Json::Value& cell) { area.type = PveMode{JsonUtil::asInt(cell)}; };
    // The members ending in Hard have columns of their own; nothing here fills them from their
    // plain counterparts.
    const Columns<Row> columns{{"id", &Row::id},
                               {"type", readMode},
                               {"openLevel", &Row::openLevel},
                               {"openTask", &Row::openTask},
                               {"city", &Row::city},
                               {"areaIcon", &Row::areaIcon},
                               {"bossId", &Row::bossId},
                               {"focusIcon", &Row::focusIcon},
                               {"expirence", &Row::expirence},
                               {"coin", &Row::coin},
                               {"exploit", &Row::exploit},
                               {"materials", &Row::materials},
                               {"itemFall", &Row::itemFall},
                               {"cardFall", &Row::cardFall},
                               {"saodangjuanHard", &Row::saodangjuanHard},
                               {"saodangjuan", &Row::saodangjuan},
                               {"expirenceHard", &Row::expirenceHard},
                               {"coinHard", &Row::coinHard},
                               {"materialsHard", &Row::materialsHard},
                               {"itemFallHard", &Row::itemFallHard},
                               {"cardFallHard", &Row::cardFallHard},
                               {"pveRest", &Row::pveRest}};
    loadTable(descs, &Row::id, {"desc/area.json", "AreaDesc begin parse", "AreaDesc init complete"}, columns);
}

const AreaDesc* AreaLib::getAreaDesc(int id) {
    return descs.find(id);
}

std::vector<int> AreaLib::getDescArray() {
    return keysOf(descs);
}

decltype(SurvivalLib::survivalDescs) SurvivalLib::survivalDescs;

void SurvivalLib::initialize() {
    using Row = SurvivalDesc;
    const Columns<Row> columns{
        {"id", &Row::id}, {"anemyNum", &Row::anemyNum}, {"expirence", &Row::expirence}, {"coin", &Row::coin}};
    // The key is anemyNum, not id, unlike the two tables above. getSurvivalDesc() must therefore
    // be given an anemyNum; an id would find a different row or none.
    loadTable(survivalDescs, &Row::anemyNum,
              {"desc/survivalMode.json", "survivalDescs begin parse", "survivalDescs init complete"}, columns);
}

const SurvivalDesc* SurvivalLib::getSurvivalDesc(int anemyNum) {
    return findOrLog(survivalDescs, anemyNum, "Unknown ai id:%d");
}

}  // namespace kx
