/*
 * Builds experience curves from JSON rows and answers level questions from them. A LevelCurve is
 * filled by append(), either row by row from a file of its own or by readColumn() from one column
 * of a table that several curves share. Equipment and card curves sit in the two arrays below,
 * which their initialize() functions fill; until then every lookup meets an empty curve. The
 * static functions choose a curve by quality, or by type and quality, and pass the question on to
 * it.
 */
#include "data/LevelTables.h"

#include <fmt/format.h>
#include <array>

#include "data/Table.h"
#include "engine/base/Singleton.h"

namespace kx {
namespace {

constexpr int kQualities = 5;
constexpr int kCardTypes = 4;

using QualityCurves = std::array<LevelCurve, kQualities>;

QualityCurves equipCurves;
std::array<QualityCurves, kCardTypes> cardCurves;

/// Quality q reads the column named by the prefix and q.
void readCurves(QualityCurves& curves, const Json::Value& rows, const std::string& columnPrefix) {
    for (int quality = 1; quality <= kQualities; ++quality) {
        curves[quality - 1].readColumn(rows, columnPrefix + std::to_string(quality));
    }
}

// Qualities count from 1 and array places from 0; the range check keeps the index inside the
// array.
const LevelCurve* curveOf(const QualityCurves& curves, int quality) {
    return quality >= 1 && quality <= kQualities ? &curves[quality - 1] : nullptr;
}

// Stands in for a missing curve, so callers need no null check: with no rows, getLevel() and
// getMinExp() give 0 and getMaxExp() gives -1.
const LevelCurve& orEmpty(const LevelCurve* curve) {
    return curve ? *curve : singleton<LevelCurve>();
}

}  // namespace

void LevelCurve::clear() {
    *this = {};
}

const LevelDesc& LevelCurve::append(int level, int expirence) {
    // Must be looked up before maxLevel changes. The first row normally finds no predecessor and
    // counts from 0: totals of 100 and then 250 give levelUpExp 100 and 150.
    const LevelDesc* previous = getLevelDesc(maxLevel);
    const auto levelUpExp = static_cast<int>(int64_t{expirence} - (previous ? previous->expirence : 0));
    if (minLevel == -1) minLevel = level;
    maxLevel = level;
    // The returned reference stays valid while later levels are added, because std::map does not
    // move its entries.
    return levelDescs[level] = {level, levelUpExp, expirence};
}

void LevelCurve::readColumn(const Json::Value& rows, std::string_view expColumn) {
    clear();
    for (const Json::Value& row : JsonUtil::elements(rows)) {
        const Json::Value* exp = JsonUtil::find(row, expColumn);
        // Lets columns of one table have different lengths. A cell that is present but null does
        // not end the curve; it reads as 0.
        if (!exp) break;
        append(JsonUtil::getIntValue(row, "id"), JsonUtil::asInt(*exp));
    }
}

const LevelDesc* LevelCurve::getLevelDesc(int level) const {
    const auto row = levelDescs.find(level);
    return row == levelDescs.end() ? nullptr : &row->second;
}

// Walks up until a level's total exceeds exp, so totals must rise with the level. With levels 1, 2
// and 3 beginning at 0, 100 and 250, an exp of 120 passes 1 and 2, stops at 3 and returns 2. A gap
// in the levels is logged, and the level below it holds until the next existing one begins.
int LevelCurve::getLevel(int exp) const {
    int reached = 0;
    for (const auto& [level, row] : levelDescs) {
        if (reached != 0 && level != reached + 1) logLine("Level curve has no level %d", reached + 1);
        if (exp < row.expirence) return reached;
        reached = level;
    }
    return maxLevel;
}

int LevelCurve::getMinExp(int level) const {
    const LevelDesc* row = getLevelDesc(level);
    return row ? row->expirence : 0;
}

int LevelCurve::getMaxExp(int level) const {
    // Comparing with maxLevel first also keeps level + 1 from overflowing.
    const LevelDesc* next = level < maxLevel ? getLevelDesc(level + 1) : nullptr;
    return next ? next->expirence : -1;
}

void LevelLibTemplate::initialize() {
    // Without this, a second load would measure its first row against the old top level.
    clear();
    forEachRow(
        {getDescPath(), "LevelLibTemplate being init", "LevelLibTemplate end init"}, [this](const Json::Value& row) {
            readExtras(append(JsonUtil::getIntValue(row, "level"), JsonUtil::getIntValue(row, "expirence")), row);
        });
}

LevelLib* LevelLib::getInstance() {
    return &singleton<LevelLib>();
}

PetLevelDescLib* PetLevelDescLib::getInstance() {
    return &singleton<PetLevelDescLib>();
}

void PetLevelDescLib::readExtras(const LevelDesc& desc, const Json::Value& row) {
    // Copies the curve's row into the base part and adds the pet's own columns.
    petLevels_[desc.level] = {desc, JsonUtil::getIntValue(row, "popularity"), JsonUtil::getIntValue(row, "money"),
                              JsonUtil::getIntValue(row, "isEvolution")};
}

const PetLevelDesc* PetLevelDescLib::getPetLevelDesc(int level) const {
    // The curve decides whether a level exists. at() relies on initialize() calling readExtras()
    // for each row it appends.
    return getLevelDesc(level) ? &petLevels_.at(level) : nullptr;
}

void EquipLevelLibs::initialize() {
    logLine("EquipLevel init begin");
    readCurves(equipCurves, readRows("desc/equipExp.json"), "exp_");
    logLine("EquipLevel init end");
}

const LevelCurve* EquipLevelLibs::getLevelLib(int quality) {
    return curveOf(equipCurves, quality);
}
int EquipLevelLibs::getLevel(int quality, int exp) {
    return orEmpty(getLevelLib(quality)).getLevel(exp);
}
int EquipLevelLibs::getMinExp(int quality, int level) {
    return orEmpty(getLevelLib(quality)).getMinExp(level);
}
int EquipLevelLibs::getMaxExp(int quality, int level) {
    return orEmpty(getLevelLib(quality)).getMaxExp(level);
}

void CardLevelLibs::initialize() {
    logLine("CardLevel init begin");
    const Json::Value rows = readRows("desc/cardExp.json");
    // The file is read once for all curves. Type 2 with quality 3 reads column "exp_2_3" into
    // cardCurves[1][2].
    for (int type = 1; type <= kCardTypes; ++type) readCurves(cardCurves[type - 1], rows, fmt::format("exp_{}_", type));
    logLine("CardLevel init end");
}

const LevelCurve* CardLevelLibs::getLevelLib(int type, int quality) {
    return type >= 1 && type <= kCardTypes ? curveOf(cardCurves[type - 1], quality) : nullptr;
}

int CardLevelLibs::getLevel(int type, int quality, int exp) {
    return orEmpty(getLevelLib(type, quality)).getLevel(exp);
}

int CardLevelLibs::getMinExp(int type, int quality, int level) {
    return orEmpty(getLevelLib(type, quality)).getMinExp(level);
}

int CardLevelLibs::getMaxExp(int type, int quality, int level) {
    return orEmpty(getLevelLib(type, quality)).getMaxExp(level);
}

}  // namespace kx
