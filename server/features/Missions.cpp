/*
 * Opens, charges, runs and pays the missions of three modes, whose progress lies in the role's
 * record under one key per mode and then by area id. A run starts in enter, which takes the price,
 * rolls the drops and stores both mission and drops with the battle. settleResult reads them back,
 * records the stars and has winMission grant the pay and announce the win. After changes to a role
 * openEarnedMissions looks for missions to open, and each new day refillTries resets the daily
 * tries.
 */
#include "server/features/Missions.h"

#include <algorithm>

#include "server/Feature.h"
#include "server/Fighter.h"
#include "server/features/Battles.h"
#include "server/features/Quests.h"

namespace server {
namespace {

constexpr int kMostStars = 3;
constexpr int kNobody = -1;
constexpr auto kPurchasesToday = "cbc";

// The members of a mission's progress.
constexpr auto kPassed = "s";
constexpr auto kStars = "c";
constexpr auto kHardPassed = "h";
constexpr auto kHardStars = "j";
constexpr auto kTriesLeft = "l";
constexpr auto kTriesBought = "b";

// How the modes differ. A mode with no triesRule has no tries to buy either, so join registers no
// purchase for it and its two column names are never read.
struct Mode {
    const char* progressKey;
    const char* triesRule = nullptr;  ///< Null when there is no daily limit.
    const char* vipColumn = nullptr;
    const char* priceColumn = nullptr;
};

const std::map<int, Mode> kModes{
    {kStoryMode, {key::kStoryMissions}},
    {kTrialMode, {key::kTrialMissions, "trialTries", "buyShilian", "shilian"}},
    {kSealMode, {key::kSealMissions, "sealTries", "buyFengyin", "fengyin"}},
};

/// Null for an area that is no mission.
const Mode* modeOf(const Json::Value& area) {
    // The pointer leads into the constant map and stays the same for a mode, so it can also serve
    // as a key in openEarnedMissions.
    const auto found = kModes.find(area["type"].asInt());
    return found == kModes.end() ? nullptr : &found->second;
}

// A mission is open when it has an entry at all, even one with no stars.
bool isOpen(const Role& role, const Json::Value& area) {
    return modeOf(area) && role.record()[modeOf(area)->progressKey].isMember(area["id"].asString());
}

// The check must come first: the non-const operator[] would create the missing entry, and by that
// open the mission.
Json::Value& progressOf(Role& role, const Json::Value& area) {
    require(isOpen(role, area), Code::NotAllowed);
    return role[modeOf(area)->progressKey][area["id"].asString()];
}

// Overwrites rather than adds, so tries left over from the day before, bought ones included, are
// lost.
void refill(Tables& tables, const Mode& mode, Json::Value& progress) {
    progress[kTriesLeft] = mode.triesRule ? tables.rule(mode.triesRule) : 0;
    progress[kTriesBought] = 0;
}

// The area must belong to a mode, since modeOf is dereferenced here. A mission that is open
// already is left alone, or its stars and tries would be wiped each time openEarnedMissions runs.
void open(Role& role, const Json::Value& area) {
    if (isOpen(role, area)) return;
    auto& progress = role[modeOf(area)->progressKey][area["id"].asString()];
    progress = object({{kPassed, 0}, {kStars, 0}, {kHardPassed, 0}, {kHardStars, 0}});
    refill(role.tables(), *modeOf(area), progress);
}

/// The areas of a mode open in table order, each once the one before is passed and its own conditions are met.
void openEarnedMissions(Role& role) {
    const int level = role.level();
    // Kept per mode, so an unbeaten story mission does not hold back the trials. A mode not seen
    // yet reads as false.
    std::map<const Mode*, bool> blocked;
    for (const auto& area : role.tables().rows("area")) {
        const auto* mode = modeOf(area);
        if (!mode || blocked[mode]) continue;
        const int quest = area["openTask"].asInt();
        if (level >= area["openLevel"].asInt() && (quest <= 0 || hasStartedQuest(role, quest))) open(role, area);
        // Stars on the normal level decide. With 3, 1 and 0 stars on the first three areas of a
        // mode, the third is open but blocks the fourth. An area whose conditions are not met has
        // no stars and blocks in the same way.
        blocked[mode] = starsOf(role, {area}) == 0;
    }
}

void recordStars(Role& role, const Mission& mission, int stars) {
    auto& progress = progressOf(role, mission.area);
    // The best result stays: 1 star after an earlier 3 leaves 3.
    progress[mission.hard ? kHardStars : kStars] = std::max(stars, starsOf(role, mission));
    progress[mission.hard ? kHardPassed : kPassed] = 1;
}

/// A column of the area's row that has a twin for the hard level.
const Json::Value& column(const Mission& mission, const std::string& name) {
    // For the hard level "coin" becomes "coinHard".
    return mission.area[mission.hard ? name + "Hard" : name];
}

const Json::Value& areaOfMode(Call& call, int mode) {
    const auto& area = call.tables.row("area", call.number("mapId"));
    require(area["type"] == mode, Code::BadRequest);
    return area;
}

void listHelpers(Call& call) {
    auto& helpers = call.data["inviteFriend"] = array();
    for (const auto& id : call.role[key::kFriends]) {
        const auto& helper = call.world.role(id.asInt());
        helpers.append(object({{"r", helper.id()},
                               {"n", helper.name()},
                               {"rtp", helper.profession()},
                               {"l", helper.level()},
                               {"s", helper.number(key::kFightValue)},
                               {"c", 0}}));
    }
}

/// The drops are rolled now, because the client shows as many falling in the battle.
void enter(Call& call) {
    const Mission mission{areaOfMode(call, call.number("modeId")), call.number("difficulty", 0) == 1};
    // Paid before anything is rolled, so a refusal here leaves no drops and no battle behind.
    payForMission(call.role, mission);
    auto drops = array();
    for (const auto& drop : rollDrops(call.role, mission)) drops.append(drop.code);
    // settleResult takes the mission and its drops from these details, not from the client's later
    // request.
    beginBattle(call.role, mission.area["type"].asInt(),
                object({{"area", mission.area["id"]}, {"hard", mission.hard}, {"drops", drops}}));
    call.data["count"] = sizeOf(drops);

    if (const int helper = call.number("inviteFriend", kNobody); helper != kNobody) {
        require(contains(call.role[key::kFriends], helper), Code::NotAllowed);
        call.data["array"].append(fighterObject(call.world.role(helper), Camp::Left));
    }
}

void settleResult(Call& call) {
    const auto& details = battleDetails(call.role);
    const Mission mission{call.tables.row("area", details["area"]), details["hard"].asBool()};
    auto gains = object();
    // A score of 0 is a defeat: nothing is recorded or granted, and the answer carries an empty
    // object.
    if (const int stars = call.numberIn("score", 0, kMostStars); stars > 0) {
        Amounts drops;
        for (const auto& code : details["drops"]) drops.push_back({code.asString()});
        // Recorded before winMission announces the win, so a listener that asks hasPassedLevel is
        // told yes. The drops were rolled on entry, so these stars do not affect them.
        recordStars(call.role, mission, stars);
        gains = winMission(call.role, mission, drops);
    }
    call.data["addItemData"].append(gains);
    endBattle(call);
}

void buyTry(Call& call) {
    auto& role = call.role;
    // The request's type is one above the mode: 4 buys a trial try (mode 3) and 5 a seal try (mode
    // 4). The registration in join adds the same one.
    const auto& area = areaOfMode(call, call.number("type") - 1);
    auto& progress = progressOf(role, area);
    // The VIP limit holds for each mission by itself, while the price depends on the purchases of
    // the whole day.
    require(progress[kTriesBought].asInt() < role.vip()[modeOf(area)->vipColumn].asInt(), Code::NeedsVip);
    // Raised before the price is looked up, so the day's first purchase uses the row with "time"
    // 1. The count is shared by the modes: a seal try bought after two trial tries costs the
    // "fengyin" price of row 3.
    increase(role[kPurchasesToday]);
    charge(role, kDiamonds, call.tables.row("buy", role[kPurchasesToday], "time")[modeOf(area)->priceColumn].asInt());
    increase(progress[kTriesBought]);
    increase(progress[kTriesLeft]);
}

void refillTries(Role& role) {
    role[kPurchasesToday] = 0;
    for (const auto& [type, mode] : kModes) {
        for (auto& progress : role[mode.progressKey]) refill(role.tables(), mode, progress);
    }
}

void join(Registry& registry) {
    for (const auto& [type, mode] : kModes) {
        registry.branch("PveEnter", type, enter);
        registry.branch("PveAccount", type, settleResult);
        if (mode.triesRule) registry.branch("BuyCount", type + 1, buyTry);
    }
    registry.action("GetAssistFightFriendsInfo", listHelpers);
    registry.onChanged += openEarnedMissions;
    registry.onNewDay += refillTries;
}

const Feature kMissions{"missions", join};

}  // namespace

// A mission that is not open gives 0 as well, because reading a missing member of a const
// Json::Value yields null.
int starsOf(const Role& role, const Mission& mission) {
    const auto* mode = modeOf(mission.area);
    if (!mode) return 0;
    return role.record()[mode->progressKey][mission.area["id"].asString()][mission.hard ? kHardStars : kStars].asInt();
}

bool hasPassedLevel(const Role& role, int levelId) {
    // Undoes Mission::levelId: 1021 is area 102 on the hard level, 1020 the same area on the
    // normal one.
    const auto* area = role.tables().find("area", levelId / 10);
    return area && starsOf(role, {*area, levelId % 10 == 1}) > 0;
}

void payForMission(Role& role, const Mission& mission) {
    auto& progress = progressOf(role, mission.area);
    // The hard level exists for story missions only and needs all three stars on the normal one;
    // two are refused.
    require(!mission.hard || (mission.area["type"] == kStoryMode && progress[kStars] == kMostStars), Code::NotAllowed);
    if (modeOf(mission.area)->triesRule) {
        require(progress[kTriesLeft].asInt() > 0, Code::NoTriesLeft);
        increase(progress[kTriesLeft], -1);
    }
    charge(role, kStamina, mission.area["pveRest"].asInt());
}

/// A first win drops everything the mission lists.
Amounts rollDrops(Role& role, const Mission& mission) {
    // Judged for the level being played, so the hard level has a first win of its own.
    const bool first = starsOf(role, mission) == 0;
    Amounts drops;
    for (const auto& [list, rule] : {std::pair{"itemFall", "itemDropPercent"}, {"cardFall", "cardDropPercent"}}) {
        for (const auto& code : column(mission, list)) {
            // Each listed code is rolled by itself, so a repeated win may drop several things or
            // none.
            if (first || role.world().chance(role.tables().rule(rule))) drops.push_back({code.asString()});
        }
    }
    return drops;
}

Json::Value winMission(Role& role, const Mission& mission, Amounts drops) {
    drops.push_back({kGold, column(mission, "coin").asInt()});
    drops.push_back({kExperience, column(mission, "expirence").asInt()});
    auto gains = grant(role, drops);
    // The result page knows only gold and experience by name, and shows the rest by item code.
    if (const int exploit = mission.area["exploit"].asInt(); exploit > 0) {
        grant(role, kExploit, exploit);
        gains[kExploit] = exploit;
    }
    role.emit({event::kMissionPassed, std::to_string(mission.levelId())});
    return gains;
}

void passEveryMission(Role& role) {
    for (const auto& area : role.tables().rows("area")) {
        if (!modeOf(area)) continue;
        // Ignores level, quests and table order. Opening has to come first, because recordStars
        // refuses a mission that is not open.
        open(role, area);
        recordStars(role, {area}, kMostStars);
    }
}

}  // namespace server
