/*
 * Loads cities, each with a nested list of NPCs, and backgrounds into static maps keyed by id, and
 * looks them up there. A repeated id keeps only its last row, and loading again empties the map
 * first.
 */
#include "data/WorldTables.h"

#include "data/Table.h"

namespace kx {

decltype(CityDescLib::descs) CityDescLib::descs;

void CityDescLib::initialize() {
    using Row = CityDescribe;
    // nestedRows() keeps a reference to this list, so it has to be declared before the city
    // columns and live until loadTable() returns.
    const Columns<CityNpcDesc> npcColumns{
        {"npcId", &CityNpcDesc::npcId}, {"posX", &CityNpcDesc::posX}, {"posY", &CityNpcDesc::posY}};
    const Columns<Row> columns{{"cityId", &Row::cityId},           {"bgId", &Row::bgId},
                               {"canWalkLeft", &Row::canWalkLeft}, {"canWalkRight", &Row::canWalkRight},
                               {"lastArea", &Row::lastArea},       nestedRows("npc", &Row::npc, npcColumns)};
    loadTable(descs, &Row::cityId, {"desc/cityDesc.json", "CityDesc begin parse", "CityDesc init complete"}, columns);
}

// Unlike getBgDesc(), this gives null for an unknown id without logging it.
const CityDescribe* CityDescLib::getCityDesc(int cityId) {
    return descs.find(cityId);
}

std::vector<int> CityDescLib::getDescArray() {
    return keysOf(descs);
}

decltype(BackgroundLib::bgDescs) BackgroundLib::bgDescs;

void BackgroundLib::initialize() {
    using Row = BackgroundDescribe;
    const Columns<Row> columns{
        {"bgId", &Row::bgId},     {"canWalkTop", &Row::canWalkTop},    {"canWalkBottom", &Row::canWalkBottom},
        {"pic", &Row::pic},       {"velocity", &Row::velocity},        {"offsetY", &Row::offsetY},
        {"bg_snd", &Row::bg_snd}, {"bgEffectName", &Row::bgEffectName}};
    loadTable(bgDescs, &Row::bgId, {"desc/bgDesc.json", "BgDesc begin parse", "BgDesc init complete"}, columns);
}

const BackgroundDescribe* BackgroundLib::getBgDesc(int bgId) {
    return findOrLog(bgDescs, bgId, "BackgroundDescribe null : %d");
}

}  // namespace kx
