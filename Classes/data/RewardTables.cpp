/*
 * Loads six reward and activity tables from JSON and answers questions about them. Four are maps
 * searched by id; the login-day and arena tables are vectors, because they are also searched by
 * another field or by position. The static containers are empty until initialize has run, so it
 * comes before any lookup. The arena and ladder searches also rely on how the ids are laid out in
 * the data: ascending for arena bands, and 1, 2, 3 and so on for ladder tiers.
 */
#include "data/RewardTables.h"

#include "data/Table.h"
#include "data/TextManager.h"

namespace kx {
namespace {

/// In these tables a last code without a count is kept, with the count 0.
template <class Record, class Owner>
Column<Record> rewardList(std::string_view key, std::vector<MaterialInfo> Owner::*member) {
    // The lambda copies the member pointer, so the column stays usable after this call returns.
    // Owner may differ from Record: for a DayRewardDesc row, `item` belongs to the base
    // RewardBundle.
    return {key, [member](Record& record, const Json::Value& cell) {
                record.*member = JsonUtil::asPairList(cell, JsonUtil::TrailingCode::CountsZero);
            }};
}

// Takes the row type's own columns by value and appends the seven that RewardBundle shares, so
// both bundle tables read them alike.
template <class Row>
Columns<Row> withBundleColumns(Columns<Row> columns) {
    columns.insert(columns.end(), {{"id", &Row::id},
                                   {"expirence", &Row::expirence},
                                   {"exploit", &Row::exploit},
                                   {"coin", &Row::coin},
                                   {"money", &Row::money},
                                   {"pveRest", &Row::pveRest},
                                   rewardList<Row>("item", &Row::item)});
    return columns;
}

template <class Record>
std::vector<int> idsOf(const std::vector<Record>& table) {
    std::vector<int> ids;
    for (const Record& record : table) ids.push_back(record.id);
    return ids;
}

// The cell is a pair of item id and count: ["1001", 2] gives rareItemId "1001" and rareItemNum 2.
void readRareItem(DayRewardDesc& reward, const Json::Value& pair) {
    reward.rareItemId = JsonUtil::asString(JsonUtil::element(pair, 0));
    reward.rareItemNum = JsonUtil::asInt(JsonUtil::element(pair, 1));
}

// Depends on activity.id being filled already, which is why "id" must stay ahead of "value" in the
// column list. For other activities both lists stay empty. With {"vip": [[1, 2], [3]]}, vipList0
// is {1, 2} and vipList1 is {3}.
void readVipLists(ActivityDesc& activity, const Json::Value& value) {
    constexpr int kActivityWithLists = 4;
    if (activity.id != kActivityWithLists) return;
    const Json::Value& lists = JsonUtil::member(value, "vip");
    activity.vipList0 = JsonUtil::asIntArray(JsonUtil::element(lists, 0));
    activity.vipList1 = JsonUtil::asIntArray(JsonUtil::element(lists, 1));
}

}  // namespace

decltype(VipRewardDescLib::descs) VipRewardDescLib::descs;
std::vector<int> VipRewardDescLib::idVect;

void VipRewardDescLib::initialize() {
    using Row = VipRewardDescribe;
    const Columns<Row> columns{{"id", &Row::id}, {"coin", &Row::coin}, rewardList<Row>("rewards", &Row::rewards)};
    loadTable(descs, &Row::id,
              {"desc/vipReward.json", "VipRewardDescribe begin parse", "VipRewardDescribe init complete"}, columns,
              &idVect);
}

const VipRewardDescribe* VipRewardDescLib::getVipDesc(int id) {
    return findOrLog(descs, id, "VIPDescribe id error: %d");
}

decltype(DayRewardLib::descs) DayRewardLib::descs;
std::vector<int> DayRewardLib::idVect;

void DayRewardLib::initialize() {
    using Row = DayRewardDesc;
    const auto columns =
        withBundleColumns<Row>({{"needDays", &Row::needDays}, {"isRare", &Row::isRare}, {"rareItem", readRareItem}});
    loadTable(descs, {"desc/daysReward.json", "DayReward initialize begin", "DayReward initialize end"}, columns);
    // Built from the finished vector, so it must come after the load; the ids keep the order of
    // the rows.
    idVect = idsOf(descs);
}

const DayRewardDesc* DayRewardLib::getDayRewardDesc(int id) {
    return findFirst(descs, &DayRewardDesc::id, id);
}

// Matches the exact day only: with rows for 3 and 7 days, asking for 5 finds nothing. The first
// row wins if two share a day.
const DayRewardDesc* DayRewardLib::getDayRewardDescWithNeedDay(int days) {
    return findFirst(descs, &DayRewardDesc::needDays, days);
}

decltype(TimeRewardLib::descs) TimeRewardLib::descs;
std::vector<int> TimeRewardLib::idVect;

void TimeRewardLib::initialize() {
    using Row = TimeRewardDesc;
    const auto columns = withBundleColumns<Row>({{"time", &Row::time}});
    loadTable(descs, &Row::id, {"desc/timeReward.json", "TimeReward initialize begin", "TimeReward initialize end"},
              columns, &idVect);
}

const TimeRewardDesc* TimeRewardLib::getTimeRewardDesc(int id) {
    return findOrLog(descs, id, "Unknown ai time:%d");
}

decltype(PvpDescLib::descs) PvpDescLib::descs;
std::vector<int> PvpDescLib::idVect;

void PvpDescLib::initialize() {
    using Row = PvpDesc;
    const Columns<Row> columns{
        {"id", &Row::id}, {"coin", &Row::coin}, {"exploit", &Row::exploit}, {"pvpPoints", &Row::pvpPoints}};
    loadTable(descs, {"desc/pvp.json", "PvpDesc begin parse", "PvpDesc init complete"}, columns);
    idVect = idsOf(descs);
}

// Searches from the back for the first id not above the rank, so the rows must ascend by id. With
// ids 1, 2, 4 and 11, rank 7 skips 11 and lands on 4. A rank below the first id gives null; the
// last band has no upper end.
const PvpDesc* PvpDescLib::getPvpDesc(int rank) {
    const auto band = std::find_if(descs.rbegin(), descs.rend(), [rank](const PvpDesc& row) { return row.id <= rank; });
    return band == descs.rend() ? nullptr : &*band;
}

int PvpDescLib::getPvpDescIndexByCode(int id) {
    const PvpDesc* band = findFirst(descs, &PvpDesc::id, id);
    // findFirst points into the vector's contiguous storage, so subtracting its start gives the
    // index. The id must match exactly; a rank inside a band gives -1.
    return band ? static_cast<int>(band - descs.data()) : -1;
}

std::string PvpDescLib::getPvpDescEx2(int position) {
    if (position < 0 || position >= std::ssize(descs)) return {};
    const int first = descs[position].id;
    // The last band is open-ended and names only its first rank. It must be handled before the
    // next row is read. With ids 1, 2 and 5 the captions cover rank 1, ranks 2 to 4, and 5
    // onwards.
    if (position + 1 == std::ssize(descs)) return tr("prize.rank3", {{"rank", first}});
    const int last = descs[position + 1].id - 1;
    return last == first ? tr("prize.rank1", {{"rank", first}})
                         : tr("prize.rank2", {{"rank1", first}, {"rank2", last}});
}

decltype(TianTiDescLib::descs) TianTiDescLib::descs;

void TianTiDescLib::initialize() {
    using Row = TianTiDescribe;
    const Columns<Row> columns{{"id", &Row::id},
                               {"points", &Row::points},
                               {"rollAdd", &Row::rollAdd},
                               {"k", &Row::k},
                               rewardList<Row>("rewards", &Row::rewards)};
    loadTable(descs, &Row::id, {"desc/tianti.json", "TianTiDesc begin parse", "BuffDescribe init complete"}, columns);
}

const TianTiDescribe* TianTiDescLib::getTianTiDesc(int id) {
    return findOrLog(descs, id, "BuffDescribe id error: %d");
}

// This is the row count, which equals the highest tier id only while ids run from 1 without gaps.
int TianTiDescLib::getMaxNum() {
    return static_cast<int>(descs.size());
}

// Walks down from the top tier, so the first match is the highest. With tiers starting at 0, 100
// and 300, 150 points give 2. An id above the row count would not be examined.
int TianTiDescLib::GetGrow(int points) {
    for (int id = getMaxNum(); id >= 1; --id) {
        const TianTiDescribe* tier = descs.find(id);
        // Gaps and tiers without points are skipped; front() on an empty vector would be
        // undefined.
        if (tier && !tier->points.empty() && tier->points.front() <= points) return id;
    }
    return 0;
}

decltype(ActivityLib::descs) ActivityLib::descs;

void ActivityLib::initialize() {
    using Row = ActivityDesc;
    const Columns<Row> columns{{"id", &Row::id},
                               {"rank", &Row::rank},
                               {"titlePic", &Row::titlePic},
                               {"titleSelectPic", &Row::titleSelectPic},
                               {"rightPic", &Row::rightPic},
                               {"buttonType", &Row::buttonType},
                               {"value", readVipLists}};
    loadTable(descs, &Row::id, {"desc/activity.json", "activitydesc begin parse", "ActivityDesc init complete"},
              columns);
}

const ActivityDesc* ActivityLib::getActivityDesc(int id) {
    return descs.find(id);
}

}  // namespace kx
