/*
 * Fills five static tables, on monster behaviour, monster buffs, boss introductions, boss
 * portraits and buff looks, from JSON files under desc/, and hands out pointers to their rows.
 * Each initialize pairs column names with row members, or with a reader function where a cell is
 * nested, and loadTable stores the rows by id. The lookups only search these static maps, so
 * initialize has to run first. The behaviour table alone needs more: names become command and
 * state codes during the load, and two durations are rescaled after it.
 */
#include "data/MonsterTables.h"

#include "core/app/KASound.h"
#include "core/util/StringUtil.h"
#include "data/RoleCommand.h"
#include "data/RoleState.h"
#include "data/Table.h"

namespace kx {
namespace {

// Three ticks make a tenth of a second, so 50 becomes 150. The product is taken in 64 bits, where
// it cannot overflow; a result too large for int wraps in the cast.
int ticksOfTenths(int tenthsOfSecond) {
    return static_cast<int>(int64_t{tenthsOfSecond} * 3);
}

// A name that the command table lacks yields None (-1), so a misspelt cell loads as no command.
int readCommand(const Json::Value& name) {
    return RoleCommandUtil::getCommand(JsonUtil::asString(name));
}

// Object keys are text, so the outer ones become numbers and the inner ones state codes: {"50":
// {"injured": "skill_1"}} ends as pm[50][3] = 51. Unknown state names share the key -1, where the
// last one read wins.
void readPhases(AiDesc& ai, const Json::Value& phases) {
    for (const std::string& percent : JsonUtil::memberNames(phases)) {
        const Json::Value& reactions = JsonUtil::member(phases, percent);
        std::map<int, int>& phase = ai.pm[StringUtil::strToInt(percent)];
        for (const std::string& state : JsonUtil::memberNames(reactions)) {
            phase[RoleStateUtil::getState(state)] = readCommand(JsonUtil::member(reactions, state));
        }
    }
}

void readAttackSteps(AiDesc& ai, const Json::Value& steps) {
    for (const Json::Value& step : JsonUtil::elements(steps)) {
        // Steps keep the order of the file. `last` is stored as read, already in ticks, unlike the
        // two durations that initialize rescales.
        ai.attackVec.push_back({readCommand(JsonUtil::member(step, "cmd")), JsonUtil::getIntValue(step, "last")});
    }
}

}  // namespace

decltype(AiLib::aiDescs) AiLib::aiDescs;

void AiLib::initialize() {
    using Row = AiDesc;
    const Columns<Row> columns{{"id", &Row::id},
                               {"leaveAttackDisX", &Row::leaveAttackDisX},
                               {"attackDisX", &Row::attackDisX},
                               {"attackCooldown", &Row::attackCooldown},
                               {"prepareFrame", &Row::prepareFrame},
                               {"skillCast", &Row::skillCast},
                               {"skillDisX", &Row::skillDisX},
                               {"skillDisY", &Row::skillDisY},
                               {"hatredDis", &Row::hatredDis},
                               {"isActivation", &Row::isActivation},
                               {"maintainX", &Row::maintainX},
                               {"counterattack", &Row::counterattack},
                               {"pm", readPhases},
                               {"attackVec", readAttackSteps}};
    loadTable(aiDescs, &Row::id, {"desc/aiDesc.json", "AiDesc begin parse", "AiDesc init complete"}, columns);
    // Has to follow loadTable, which supplies the rows. The values change in place, so a second
    // pass over the same rows would triple them again. A row still holding the default 50 ends
    // with 150.
    for (auto& [id, ai] : aiDescs) {
        ai.attackCooldown = ticksOfTenths(ai.attackCooldown);
        ai.prepareFrame = ticksOfTenths(ai.prepareFrame);
    }
}

const AiDesc* AiLib::getAiDesc(int id) {
    return findOrLog(aiDescs, id, "Unknown ai id:%d");
}

decltype(MonsterBuffLib::descs) MonsterBuffLib::descs;

void MonsterBuffLib::initialize() {
    using Row = MonsterBuffDesc;
    const Columns<Row> columns{{"monsterBuffID", &Row::monsterBuffID},
                               {"type", &Row::type},
                               {"target", &Row::target},
                               {"time", &Row::time},
                               {"CD", &Row::CD},
                               {"skillID", &Row::skillID},
                               {"buffState", &Row::buffState},
                               {"damage", &Row::damage},
                               {"fixedHurt", &Row::fixedHurt},
                               {"percent", &Row::percent}};
    loadTable(descs, &Row::monsterBuffID,
              {"desc/monsterBuff.json", "MonsterBuff begin parse", "MonsterBuff init complete"}, columns);
}

// An unknown id passes without a log message here, unlike in the other lookups of these tables.
const MonsterBuffDesc* MonsterBuffLib::getMonsterBuffDesc(const std::string& id) {
    return descs.find(id);
}

decltype(MonsterShowLib::monsterShowDescs) MonsterShowLib::monsterShowDescs;

void MonsterShowLib::initialize() {
    using Row = MonsterShowDesc;
    // skill_1 and skill_2 stay plain strings and do not go through readCommand, although the
    // command table knows the same words.
    const Columns<Row> columns{{"id", &Row::id},
                               {"namePic", &Row::namePic},
                               {"halfbody", &Row::halfbody},
                               {"skill_1", &Row::skill_1},
                               {"skill_2", &Row::skill_2}};
    loadTable(monsterShowDescs, &Row::id,
              {"desc/monsterShow.json", "MonsterShowDesc begin parse", "MonsterShowDesc init complete"}, columns);
}

const MonsterShowDesc* MonsterShowLib::getMonsterShowDesc(int id) {
    return findOrLog(monsterShowDescs, id, "Unknown MonsterShowDesc id:%d");
}

decltype(BossPicLib::bossPicDescs) BossPicLib::bossPicDescs;

void BossPicLib::initialize() {
    using Row = BossPicDesc;
    const Columns<Row> columns{{"id", &Row::id},      {"pic", &Row::pic},       {"posX", &Row::posX},
                               {"posY", &Row::posY},  {"wightX", &Row::wightX}, {"hightY", &Row::hightY},
                               {"scale", &Row::scale}};
    loadTable(bossPicDescs, &Row::id, {"desc/BOSS.json", "shopDesc begin parse", "BossPicDesc init complete"}, columns);
}

const BossPicDesc* BossPicLib::getBossPicDesc(int id) {
    return findOrLog(bossPicDescs, id, "BossPicDesc null : %d");
}

// An empty name means silence. The field starts as "skill_buff", so a record is mute only once its
// name has been made empty.
void BuffDescribe::playTriggleSound() const {
    if (!triggleSound.empty()) KASound::playEffectSound(triggleSound);
}

decltype(BuffDescLib::buffDescs) BuffDescLib::buffDescs;

void BuffDescLib::initialize() {
    using Row = BuffDescribe;
    const Columns<Row> columns{{"id", &Row::id},
                               {"icon", &Row::icon},
                               {"pic", &Row::pic},
                               {"picD", &Row::picD},
                               {"triggleSound", &Row::triggleSound}};
    loadTable(buffDescs, &Row::id, {"desc/buff.json", "BuffDescribe begin parse", "BuffDescribe init complete"},
              columns);
}

const BuffDescribe* BuffDescLib::getBuffDesc(int id) {
    return findOrLog(buffDescs, id, "BuffDescribe id error: %d");
}

}  // namespace kx
