#include "server/features/Versus.h"

#include <algorithm>

#include "server/Feature.h"

namespace server {
namespace {

constexpr int kSettled = -1;
constexpr int kHistoryLength = 10;

Json::Value& fight(Role& role) {
    return role.books("versus");
}

/// A board of every role, by one member of their entries.
Registry::Handler boardBy(const char* member) {
    return [member](Call& call) {
        std::vector<Json::Value> entries;
        for (const Role* role : call.world.allRoles()) entries.push_back(boardEntry(*role));
        std::ranges::stable_sort(entries, std::greater{}, [=](const auto& entry) { return entry[member].asInt(); });
        auto board = array();
        for (const auto& entry : entries) board.append(entry);
        answerWithPage(call, board, 0);
    };
}

void join(Registry& registry) {
    registry.sharedAction("ArenaAccount", [](Call& call) { return fight(call.role)["kind"].asInt(); });
    registry.branch("ArenaAccount", kSettled, [](Call& call) { call.data = fight(call.role)["result"]; });
    registry.action("GetLevelList", boardBy("l"));
    registry.action("GetSwordList", boardBy("s"));
    registry.action("GetLadderList", boardBy("lad"));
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

void endVersus(Call& call) {
    fight(call.role) = object({{"kind", kSettled}, {"result", call.data}});
}

void addToHistory(Json::Value& history, const Json::Value& line) {
    history.append(line);
    if (Json::Value dropped; sizeOf(history) > kHistoryLength) history.removeIndex(0, &dropped);
}

Json::Value boardEntry(const Role& role) {
    return object({{"r", role.id()},
                   {"n", role.name()},
                   {"l", role.level()},
                   {"t", role.profession()},
                   {"f", std::max(0, role.number(key::kFashion))},
                   {"s", role.number(key::kFightValue)},
                   {"lad", role.number("lad")}});
}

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
