/*
 * Keeps one battle for each role, as a mode and its details, from beginBattle() to endBattle().
 * The mode decides which branch handles "PveAccount". Settling swaps it for kSettled and the
 * details for the finished reply, so a repeated result lands in the branch registered here. Costs
 * that arise during the fight are charged separately, as they are reported.
 */
#include "server/features/Battles.h"

#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

/// In place of a mode, once the result is in.
constexpr int kSettled = -1;

enum Payment { kReviveWithDiamonds = 1, kUseItems = 2 };

Json::Value& battle(Role& role) {
    return role.books("battle");
}

void payInBattle(Call& call) {
    // What a helper's computer-driven fighter drinks is nobody's loss.
    if (call.number("pid", call.role.id()) != call.role.id()) return;
    // Reviving adds the diamond price to the items and does not replace them: "costMaterial" must
    // be an array for both types, though it may be empty.
    if (call.numberIn("type", kReviveWithDiamonds, kUseItems) == kReviveWithDiamonds) {
        charge(call.role, kDiamonds, call.tables.config("reviveCoinPrice").asInt());
    }
    require(call.message["costMaterial"].isArray(), Code::BadRequest);
    for (const auto& [code, count] : pairList(call.message["costMaterial"])) {
        require(count > 0, Code::BadRequest);
        charge(call.role, code, count);
        call.role.emit({event::kItemUsed, code, count});
    }
}

void join(Registry& registry) {
    registry.sharedAction("PveEnter", [](Call& call) { return call.number("modeId"); });
    registry.sharedAction("PveAccount", [](Call& call) { return battle(call.role)["mode"].asInt(); });
    registry.branch("PveAccount", kSettled, [](Call& call) { call.data = battleDetails(call.role); });
    registry.action("PveCostMaterial", payInBattle);
}

const Feature kBattles{"battles", join};

}  // namespace

void beginBattle(Role& role, int mode, const Json::Value& details) {
    battle(role) = object({{"mode", mode}, {"details", details}});
}

// The reference points into the record, and beginBattle() and endBattle() replace what it refers
// to. Read or copy what is needed before calling either.
const Json::Value& battleDetails(Role& role) {
    return battle(role)["details"];
}

void endBattle(Call& call) {
    beginBattle(call.role, kSettled, call.data);
}

}  // namespace server
