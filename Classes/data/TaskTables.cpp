/*
 * Loads five JSON tables into static containers and answers lookups from them. Each initialize()
 * pairs cell keys with members or reader functions, and loadTable() empties the container before
 * filling it. Lookups find nothing until then, and pointers from an earlier load must not be kept
 * across a new one. The maps keep the last row with a given id, while the vectors keep every row
 * and find the first.
 */
#include "data/TaskTables.h"

#include "data/Table.h"

namespace kx {
namespace {

// Stores the target as text in either case: with the cKey "useItem" the cell is taken as a string,
// while with "passPVEPoints" a 12 becomes "12". A row without the cell never gets here and keeps
// an empty targetId.
void readTarget(TaskDescribe& task, const Json::Value& cell) {
    const bool isNamed = task.cKey == "useItem" || task.cKey == "discoverSystem";
    task.targetId = isNamed ? JsonUtil::asString(cell) : std::to_string(JsonUtil::asInt(cell));
}

// Of a list of pairs only the last is kept, since the record has room for one reward. An empty
// list leaves the default MaterialInfo.
void readLastReward(VitalityDesc& task, const Json::Value& cell) {
    const std::vector<MaterialInfo> rewards = JsonUtil::asPairList(cell, JsonUtil::TrailingCode::CountsZero);
    if (!rewards.empty()) task.reward = rewards.back();
}

}  // namespace

decltype(TaskDescribeLib::taskDescs) TaskDescribeLib::taskDescs;

void TaskDescribeLib::initialize() {
    using Row = TaskDescribe;
    // "cKey" has to stay ahead of "targetId" in this list: readTarget() looks at the cKey already
    // filled in, and would otherwise see an empty one and read a name as a number.
    const Columns<Row> columns{{"id", &Row::id},
                               {"type", &Row::type},
                               {"level", &Row::level},
                               {"maxLevel", &Row::maxLevel},
                               {"preQuestId", &Row::preQuestId},
                               {"nextQuestId", &Row::nextQuestId},
                               {"receiveNPCId", &Row::receiveNPCId},
                               {"completeNPCId", &Row::completeNPCId},
                               {"expirence", &Row::expirence},
                               {"coin", &Row::coin},
                               {"exploit", &Row::exploit},
                               {"mainId", &Row::mainId},
                               {"cKey", &Row::cKey},
                               {"money", &Row::money},
                               {"targetId", readTarget},
                               {"maxStep", &Row::maxStep},
                               {"reward", &Row::reward}};
    loadTable(taskDescs, &Row::id, {"desc/quest.json", "TaskDescribe begin parse", "TaskDescribe init complete"},
              columns);
}

const TaskDescribe* TaskDescribeLib::getTaskDesc(int id) {
    return findOrLog(taskDescs, id, "TaskDescribe id error: %d");
}

decltype(VitalityLib::vitalityDescs) VitalityLib::vitalityDescs;

void VitalityLib::initialize() {
    using Row = VitalityDesc;
    const Columns<Row> columns{
        {"id", &Row::id},         {"type", &Row::type},   {"step", &Row::step},         {"coin", &Row::coin},
        {"exp", &Row::exp},       {"level", &Row::level}, {"vitality", &Row::vitality}, {"vitality2", &Row::vitality2},
        {"mainId", &Row::mainId}, {"money", &Row::money}, {"rank", &Row::rank},         {"reward", readLastReward}};
    loadTable(vitalityDescs, {"desc/vitality.json", "DayReward initialize begin", "VitalityDesc initialize end"},
              columns);
}

const VitalityDesc* VitalityLib::getVitalityDesc(int id) {
    return findFirst(vitalityDescs, &VitalityDesc::id, id);
}

// A row without a rank cell has rank 0, so asking for 0 finds the first row that has no rank or a
// rank of 0.
const VitalityDesc* VitalityLib::getVitalityByRankDesc(int rank) {
    return findFirst(vitalityDescs, &VitalityDesc::rank, rank);
}

decltype(VitalityRewardLib::vitalityRewardDescs) VitalityRewardLib::vitalityRewardDescs;

void VitalityRewardLib::initialize() {
    using Row = VitalityRewardDesc;
    const Columns<Row> columns{
        {"id", &Row::id}, {"vitality", &Row::vitality}, {"money", &Row::money}, {"icon", &Row::icon}};
    loadTable(vitalityRewardDescs,
              {"desc/vitalityReward.json", "DayReward initialize begin", "VitalityRewardDesc initialize end"}, columns);
}

const VitalityRewardDesc* VitalityRewardLib::getVitalityDesc(int id) {
    return findFirst(vitalityRewardDescs, &VitalityRewardDesc::id, id);
}

decltype(GuideLib::descs) GuideLib::descs;

void GuideLib::initialize() {
    using Row = GuideDesc;
    const Columns<Row> columns{{"id", &Row::id}, {"diaPoints", &Row::diaPoints}};
    loadTable(descs, &Row::id, {"desc/guide.json", "ItemDesc begin parse", "GuideDesc init complete"}, columns);
}

// An unknown id gives null without a log line, unlike getTaskDesc().
const GuideDesc* GuideLib::getGuideDesc(int id) {
    return descs.find(id);
}

decltype(MainIconLib::descs) MainIconLib::descs;

void MainIconLib::initialize() {
    using Row = MainIconDesc;
    const Columns<Row> columns{
        {"id", &Row::id},         {"icon", &Row::icon},    {"modularId", &Row::modularId}, {"position", &Row::position},
        {"sortId", &Row::sortId}, {"effect", &Row::effect}};
    loadTable(descs, &Row::id, {"desc/MainIcon.json", "MainIconDesc begin parse", "MainIconDesc init complete"},
              columns);
}

const MainIconDesc* MainIconLib::getMainIconDesc(int id) {
    return descs.find(id);
}

// The map is keyed by id, so this walks the icons one by one and gives null when none has the
// module.
const MainIconDesc* MainIconLib::GetMainIconDescByModularID(int modularId) {
    return findFirst(descs, [modularId](const MainIconDesc& icon) { return icon.modularId == modularId; });
}

}  // namespace kx
