/*
 * Keeps the record of a role's fight against another role and serves the boards that rank roles. A
 * fight goes from beginVersus, which notes its kind and opponent, through versusOpponent, which
 * checks the opponent the client names, to endVersus, which replaces the record with the answer
 * given. The boards and the ladder queries read a standings table instead of the roles; it is
 * written whenever a role is saved, and filled again when its row count differs from that of the
 * roles.
 */
#include "server/features/Versus.h"

#include <algorithm>

#include "server/Database.h"
#include "server/Feature.h"

namespace server {
namespace {

// Stands in the place of a fight's kind once it is over, so it must differ from the VersusKind
// values.
constexpr int kSettled = -1;
constexpr int kHistoryLength = 10;

Json::Value& fight(Role& role) {
    return role.books("versus");
}

/// The most entries of a board that one request gets.
constexpr int kLongestPage = 100;

/// The boards' index has one row a role, written whenever the role is saved, so that a board reads one page of it
/// and not every role.
void saveStanding(Role& role) {
    const bool onLadder = role.isScripted() || role.hasModule(kLadderModule);
    // The values go in by position, so their order has to follow the table's columns.
    role.world().database().run("REPLACE INTO standings VALUES (?, ?, ?, ?, ?, ?)",
                                {role.id(), role.level(), role.number(key::kFightValue), role.number(kLadderPoints),
                                 onLadder ? 1 : 0, compactJson(boardEntry(role))});
}

/// A database from before the index lacks its rows.
Database& standings(World& world) {
    auto& database = world.database();
    if (database.run("SELECT (SELECT count(*) FROM roles) = (SELECT count(*) FROM standings)")[0][0] != "1") {
        for (auto* role : world.allRoles()) saveStanding(*role);
    }
    return database;
}

/// A board of every role, by one member of their entries; ties go to the older role.
Registry::Handler board(const char* query) {
    // The query has to take the length first and the offset second, and return the entry as its
    // first column. Only the pointer is captured, so the text must outlive the handler, as a
    // literal does.
    return [query](Call& call) {
        const int start = std::max(0, call.number("start"));
        // "end" is included: 0 to 9 gives 10 entries, 0 to 499 is cut to 100, and an end before
        // the start gives an empty page.
        const int length = std::clamp(call.number("end") - start + 1, 0, kLongestPage);
        auto& page = call.data["array"] = array();
        for (const auto& row : standings(call.world).run(query, {length, start})) page.append(*parseJson(row[0]));
    };
}

void join(Registry& registry) {
    registry.sharedAction("ArenaAccount", [](Call& call) { return fight(call.role)["kind"].asInt(); });
    // An account sent again after the fight is over gets the stored answer and settles nothing
    // anew.
    registry.branch("ArenaAccount", kSettled, [](Call& call) { call.data = fight(call.role)["result"]; });
    registry.action("GetLevelList", board("SELECT entry FROM standings ORDER BY level DESC, id LIMIT ? OFFSET ?"));
    registry.action("GetSwordList", board("SELECT entry FROM standings ORDER BY fight DESC, id LIMIT ? OFFSET ?"));
    registry.action("GetLadderList", board("SELECT entry FROM standings ORDER BY ladder DESC, id LIMIT ? OFFSET ?"));
    registry.onSaved += saveStanding;
}

const Feature kVersus{"versus", join};

}  // namespace

void beginVersus(Role& role, VersusKind kind, const Role& opponent) {
    fight(role) = object({{"kind", static_cast<int>(kind)}, {"opponent", opponent.id()}});
}

Role& versusOpponent(Call& call) {
    require(call.number("rid") == fight(call.role)["opponent"].asInt(), Code::NotAllowed);
    return call.world.role(call.number("rid"));
}

// Stores the answer as it is at this moment, so it has to be complete before this call.
void endVersus(Call& call) {
    fight(call.role) = object({{"kind", kSettled}, {"result", call.data}});
}

void addToHistory(Json::Value& history, const Json::Value& line) {
    history.append(line);
    // The oldest line is at index 0. One is dropped per call, which is enough because one is added
    // per call.
    if (Json::Value dropped; sizeOf(history) > kHistoryLength) history.removeIndex(0, &dropped);
}

// The result is also stored as text in the standings, so a change to these members reaches a
// role's row only when that row is written again.
Json::Value boardEntry(const Role& role) {
    return object({{"r", role.id()},
                   {"n", role.name()},
                   {"l", role.level()},
                   {"t", role.profession()},
                   {"f", std::max(0, role.number(key::kFashion))},
                   {"s", role.number(key::kFightValue)},
                   {kLadderPoints, role.number(kLadderPoints)}});
}

// Only higher points count, so roles with equal points get the same number. Roles not open on the
// ladder are counted too.
int rolesAheadOnLadder(const Role& role) {
    // Its own row may still hold the points it had before this request.
    const auto rows = standings(role.world())
                          .run("SELECT count(*) FROM standings WHERE ladder > ? AND id != ?",
                               {role.number(kLadderPoints), role.id()});
    return std::stoi(rows[0][0]);
}

// The nearest in points, above or below, with the lower id first on a tie: around 500, a role with
// 480 comes before one with 530. The list can be shorter than count.
std::vector<int> ladderNeighbours(const Role& role, int excluded, int count) {
    std::vector<int> ids;
    for (const auto& row : standings(role.world())
                               .run("SELECT id FROM standings WHERE ladder_open AND id != ? AND id != ? "
                                    "ORDER BY abs(ladder - ?), id LIMIT ?",
                                    {role.id(), excluded, role.number(kLadderPoints), count})) {
        ids.push_back(std::stoi(row[0]));
    }
    return ids;
}

// Gives the entries places from firstPlace upwards and keeps those from "start" to "end", both
// included. With firstPlace 1, a request for 3 to 5 gets the third to the fifth entry.
void answerWithPage(Call& call, const Json::Value& entries, int firstPlace) {
    const int start = call.number("start");
    const int end = call.number("end");
    auto& page = call.data["array"] = array();
    for (int place = firstPlace; const auto& entry : entries) {
        if (place >= start && place <= end) page.append(entry);
        ++place;
    }
}

}  // namespace server
