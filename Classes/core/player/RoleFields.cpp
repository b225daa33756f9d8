/*
 * Fills RoleProfile from the server's JSON through one constant table that pairs each short key
 * with a target. The target is either a member, set directly, or a reader function for values that
 * need reshaping. readAll walks the table from top to bottom, while read applies the one row that
 * matches a key, so both treat a value alike. Some readers replace what the role holds and others
 * merge into it or append to it, which decides whether a partial value may be passed to them.
 */
#include "core/player/RoleFields.h"

#include <algorithm>
#include <variant>

#include "core/player/RoleProfile.h"
#include "core/util/StringUtil.h"
#include "data/JsonUtil.h"
#include "engine/base/Log.h"

namespace kx::RoleFields {
namespace {

using namespace JsonUtil;
using Role = RoleProfile;

/// Far above any real bag: the size is the server's word, and that many cells get allocated.
constexpr int kLargestFateBag = 4096;

// Turns the cell texts into a list of exactly `count` cells. Three texts with a count of 5 give
// three parsed cells and two default, empty ones; seven texts lose their last two.
std::vector<ObjFatePackCell> fateCellsOf(const Json::Value& texts, int count) {
    std::vector<ObjFatePackCell> cells;
    for (const Json::Value& text : elements(texts)) cells.push_back(ObjFatePackCell::parse(asString(text)));
    // The count must not be negative, as the cast would make it a huge size. Both callers keep to
    // this: one passes the clamped bag size, the other a constant.
    cells.resize(static_cast<size_t>(count));
    return cells;
}

// Unlike the bags, the sockets are neither padded nor cut: there are as many as the server lists.
// parseSocket keeps a shut socket apart from an open, empty one.
void readFateSockets(Role& role, const Json::Value& texts) {
    role.fateCells.clear();
    for (const Json::Value& text : elements(texts)) {
        role.fateCells.push_back(ObjFatePackCell::parseSocket(asString(text)));
    }
}

// Records the size alone; readFateBag applies it when it next runs. A size of 5000 is stored as
// 4096 and one of -3 as 0.
void readFateBagSize(Role& role, const Json::Value& size) {
    role.fateBagSize = std::clamp(asInt(size), 0, kLargestFateBag);
}

// Takes the length from the role and not from the texts, so the size has to be stored first. With
// a size still at 0, every cell received would be cut off.
void readFateBag(Role& role, const Json::Value& texts) {
    role.fateBag = fateCellsOf(texts, role.fateBagSize);
}

void readTempFateBag(Role& role, const Json::Value& texts) {
    role.tempFateCells = fateCellsOf(texts, Role::kTempFateCellCount);
}

// Writes all eight parts on each call, so the map holds the keys 0 to 7 afterwards. Values past
// the eighth are ignored.
void readBodyParts(Role& role, const Json::Value& levels) {
    for (int part = 0; part < Role::kBodyPartCount; ++part) role.bodyPartLevels[part] = asInt(element(levels, part));
}

void readDailyQuestTotals(Role& role, const Json::Value& totals) {
    role.dailyQuestA = asInt(element(totals, 0));
    role.dailyQuestB = asInt(element(totals, 1));
}

// Adds the entries behind the news already held, so reading the same value twice lists it twice.
// The index starts from 0 in each call and is the place within that batch.
void appendNews(Role& role, const Json::Value& news) {
    int index = 0;
    for (const Json::Value& entry : elements(news)) {
        role.messageBalls.push_back({.index = index++,
                                     .type = getIntValue(entry, "t"),
                                     .id = getIntValue(entry, "et"),
                                     .callbackName = {},
                                     .senderName = getStringValue(entry, "n"),
                                     .m = getIntValue(entry, "m"),
                                     .r = getIntValue(entry, "r")});
    }
}

void readNotices(Role& role, const Json::Value& notices) {
    role.notices.clear();
    for (const Json::Value& entry : elements(notices)) {
        // The values go in by position, so they must follow the member order of Notice. Swapping
        // its two strings there would still compile and exchange title and content.
        role.notices.push_back({getStringValue(entry, "t"), getStringValue(entry, "c"), getIntValue(entry, "f"),
                                getIntValue(entry, "id")});
    }
}

// Takes an object of shops, each with counts by goods id: {"day": {"12": 3}} sets the counter of
// goods 12 to 3 in the daily list. The count replaces the old one and is not added to it; goods
// that are not named keep theirs.
void mergeShopPurchases(Role& role, const Json::Value& shops) {
    // The pairs hold references, so the loop changes the role's own lists and not copies.
    const std::pair<std::string_view, std::vector<MsgBody>&> lists[] = {{"day", role.shopBoughtDay},
                                                                        {"vip", role.shopBoughtVip},
                                                                        {"level", role.shopBoughtLevel},
                                                                        {"pvp", role.shopBoughtPvp}};
    for (const auto& [shop, counters] : lists) {
        const Json::Value& bought = member(shops, shop);
        for (const std::string& good : memberNames(bought)) {
            setCounter(counters, StringUtil::strToInt(good), getIntValue(bought, good));
        }
    }
}

// Serves both the full value and the changes: {"3": {"u": 2}} sets stage 3 to 2 and leaves the
// other stages alone.
void mergeSurvivalStats(Role& role, const Json::Value& stages) {
    for (const std::string& stage : memberNames(stages)) {
        setCounter(role.survivalStats, StringUtil::strToInt(stage), getIntValue(member(stages, stage), "u"));
    }
}

// The map and the difficulties are template arguments so that each instance is a plain function
// that fits Field::Reader. It clears the map first, so missions missing from the value are
// dropped, which mergeMissions alone would not do.
template <std::map<int, ObjMission> Role::*missions, Difficulties difficulties = Difficulties::NormalOnly>
void readMissions(Role& role, const Json::Value& progressById) {
    (role.*missions).clear();
    mergeMissions(role.*missions, progressById, difficulties);
}

// Replaces the whole map. The object's key gives both the map key and the record's own id.
void readActivities(Role& role, const Json::Value& statesById) {
    role.activities.clear();
    for (const std::string& name : memberNames(statesById)) {
        const Json::Value& state = member(statesById, name);
        const int id = StringUtil::strToInt(name);
        role.activities[id] = {id, getIntValue(state, "flag"), getIntValue(state, "step")};
    }
}

void readLadderRecords(Role& role, const Json::Value& rows) {
    role.ladderRecords = ladderRecordsOf(rows);
}

// One row of the table. A member of a type not yet in the variant needs a new alternative here and
// an `assign` that accepts it.
struct Field {
    using Reader = void (*)(Role&, const Json::Value&);

    std::string_view key;
    std::variant<int Role::*, bool Role::*, std::string Role::*, std::vector<int> Role::*,
                 std::vector<std::string> Role::*, Reader>
        target;
    // When false, readAll passes over the row, but read still finds it.
    bool inRoleReply = true;

    void read(Role& role, const Json::Value& value) const {
        std::visit(
            [&]<class Target>(Target into) {
                // The choice must be made at compile time: a member pointer cannot be called like
                // a reader, and a reader cannot be applied to the role with `.*`.
                if constexpr (std::is_same_v<Target, Reader>) {
                    into(role, value);
                } else {
                    assign(role.*into, value);
                }
            },
            target);
    }
};

// Marks rows that readAll must skip, so that it does not hand them a null for a key the role reply
// is not expected to carry.
constexpr bool kSyncOnly = false;

// clang-format off
constexpr Field kFields[] = {
    {"r", &Role::roleId}, {"rtp", &Role::profession}, {"n", &Role::roleName}, {"s", &Role::cityId}, {"e", &Role::exp},
    {"sw", &Role::fightValue}, {"rank", &Role::roleRank}, {"tid", &Role::titleId}, {"fi", &Role::fashionId},
    {"fh", &Role::fashions},

    {"c", &Role::gold}, {"m", &Role::diamonds}, {"ka", &Role::prestige}, {"epl", &Role::eplPoints},
    {"pr", &Role::stamina}, {"pfr", &Role::freeRestState}, {"rbc", &Role::staminaBuyCount},
    {"ecc", &Role::goldExchangeCount},

    {"su", &Role::skillSlots}, {"ea", &Role::wornEquips}, {"psq", readBodyParts}, {"ms", &Role::magicStones},
    {"sl", &Role::weaponStrengthLevel}, {"el", &Role::weaponEvolutionLevel},

    {"cft", &Role::coinDrawFreeTime}, {"mft", &Role::moneyDrawFreeTime}, {"dcc", &Role::coinDrawCount},
    {"dmc", &Role::moneyDrawCount}, {"dmtc", &Role::moneyTenDrawCount}, {"mtc", &Role::moneyTenCount},

    // The bag's size must come before its cells.
    {"jebl", readFateBagSize}, {"jeb", readFateBag}, {"je", readFateSockets}, {"tb", readTempFateBag},
    {"eb", &Role::findFateLuck}, {"fr", &Role::findFateFree},

    {"ijos", &Role::spiritShown}, {"jd", &Role::spiritExp}, {"ja", &Role::spiritRank}, {"dc", &Role::spiritCoinCount},
    {"ndt", &Role::spiritCoolEnd},

    {"ps", readMissions<&Role::missions, Difficulties::NormalAndHard>}, {"pssec", readMissions<&Role::missionsSecond>},
    {"psth", readMissions<&Role::missionsThird>}, {"sus", mergeSurvivalStats},
    {"susChange", mergeSurvivalStats, kSyncOnly},

    {"chart", &Role::chartRank, kSyncOnly}, {"dw", &Role::arenaDw}, {"cc", &Role::arenaCc},
    {"cbc", &Role::challengeBuyCount}, {"lc", &Role::pvpRewardRank}, {"ir", &Role::pvpRewardTaken},

    {"lad", &Role::ladderScore}, {"lr", &Role::ladderRank}, {"dlw", &Role::ladderWinStreak},
    {"lac", &Role::ladderChallenges}, {"lnt", &Role::ladderNextTime}, {"lar", readLadderRecords},

    {"fri", &Role::friendIds}, {"bla", &Role::blackIds}, {"ow", &Role::friendOw}, {"g", &Role::friendPoints},
    {"f", &Role::friendF}, {"w", &Role::friendW}, {"ni", readNotices}, {"ns", appendNews},

    {"dq", readDailyQuestTotals}, {"dqc", &Role::dailyQuestCount}, {"dqbc", &Role::dailyQuestBuyCount},
    {"pvit", &Role::vitality}, {"vitf", &Role::vitalityRewardsTaken},

    {"ld", &Role::loginDays}, {"lf", &Role::loginRewardFlags}, {"ofl", &Role::onlineRewardStep},
    {"oet", &Role::onlineRewardTime}, {"act", readActivities}, {"cld", &Role::activityCld},
    {"at6", &Role::activity6Open}, {"sg", &Role::signedDays}, {"ts", &Role::signTotalRewards},
    {"ln", &Role::signLuckyNumber}, {"fty", &Role::signFty}, {"ftw", &Role::signFtw}, {"ff", &Role::signFf},

    {"sb", mergeShopPurchases}, {"fre", &Role::firstRechargeId}, {"fcf", &Role::firstChargeFlags},
    {"ac", &Role::rechargeExtras}, {"vipl", &Role::vipLevel}, {"ve", &Role::vipExp}, {"va", &Role::vipRewardsTaken},

    {"up", &Role::modularOpen}, {"nbt", &Role::guideId},

    {"vet", &Role::vipEndTime}, {"rs", &Role::rankStates}, {"rgm", &Role::rgmList}, {"swet", &Role::swet, kSyncOnly},
    {"nst", &Role::nst, kSyncOnly}, {"sc", &Role::sc, kSyncOnly},
};
// clang-format on

}  // namespace

// Expects a fresh role: on a used one, the readers that append or merge would repeat news and keep
// old counters.
void readAll(RoleProfile& role, const Json::Value& player) {
    // An absent key is read too, as null: that gives the bags of a fixed size their empty cells.
    for (const Field& field : kFields) {
        if (field.inRoleReply) field.read(role, member(player, field.key));
    }
}

void read(RoleProfile& role, std::string_view key, const Json::Value& value) {
    // For an unknown key the search gives the table's end, which must not be dereferenced; the
    // check below guards the access. A caller that passes on both bag keys has to send the size
    // first here too.
    const Field* field = std::ranges::find(kFields, key, &Field::key);
    if (softAssert(field != std::end(kFields), "no role field has this key")) field->read(role, value);
}

// Builds each listed mission anew and puts it in place of the stored one, so nothing of the old
// record carries over. Missions that are not listed stay as they are.
void mergeMissions(std::map<int, ObjMission>& missions, const Json::Value& progressById, Difficulties difficulties) {
    constexpr int kPassed = 1;
    for (const std::string& name : memberNames(progressById)) {
        const Json::Value& progress = member(progressById, name);
        ObjMission mission;
        mission.missionId = StringUtil::strToInt(name);
        getValue(mission.state, progress, "s");
        // Before the pass the stars stay at -1, whatever the server sends, which keeps "not
        // passed" distinct from a count of 0.
        if (mission.state == kPassed) getValue(mission.stars, progress, "c");
        getValue(mission.level, progress, "l");
        getValue(mission.buyCount, progress, "b");
        if (difficulties == Difficulties::NormalAndHard) {
            // Without a value, `h` keeps its default of -1.
            if (!member(progress, "h").isNull()) getValue(mission.h, progress, "h");
            getValue(mission.hardStars, progress, "j");
        }
        missions[mission.missionId] = mission;
    }
}

// Touches only these four members; the mail's id, state, content and removal mark stay as they
// were.
void readMailDetails(Mail& mail, const Json::Value& details) {
    getValue(mail.title, details, "mailTitle");
    getValue(mail.source, details, "source");
    getValue(mail.endTime, details, "endTime");
    getValue(mail.materials, details, "material");
}

// Rows that are not arrays are skipped, so the result can be shorter than the input. The name
// comes second on the wire but last in the record: [2, "abc", 15] becomes kind 2, number 15, name
// "abc".
std::vector<LadderRecord> ladderRecordsOf(const Json::Value& rows) {
    std::vector<LadderRecord> records;
    for (const Json::Value& row : elements(rows)) {
        if (!row.isArray()) continue;
        records.push_back(
            {.kind = asInt(element(row, 0)), .number = asInt(element(row, 2)), .name = asString(element(row, 1))});
    }
    return records;
}

}  // namespace kx::RoleFields
