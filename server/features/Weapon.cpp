// The soul weapon: its levels, its stages, and the fate sockets that they open.
#include "server/Economy.h"
#include "server/Feature.h"
#include "server/Record.h"
#include "server/features/Missions.h"

namespace server {
namespace {

constexpr int kWeaponCosts = 3;  ///< The "strengthenId" of the weapon's rows.
// Stands in a stage's "level" where there is no further stage to advance to.
constexpr int kLastStage = -1;
constexpr auto kOpenSocket = "";

// Finds the row by stage and profession together, and refuses the call when there is none, so
// callers can use the result unchecked.
const Json::Value& stageOf(Role& role) {
    const auto* stage =
        role.tables().findPair("weapon", "id", role[key::kWeaponStage], "profession", role.profession());
    require(stage, Code::NotAllowed);
    return *stage;
}

/// Returns those it opened, as the list [socket, text, ...].
Json::Value openEarnedSockets(Role& role) {
    auto opened = array();
    for (const auto& row : role.tables().rows("jewelOpen")) {
        // Row ids start at 1 and sockets at 0: the row with id 1 opens socket 0.
        const int socket = row["id"].asInt() - 1;
        if (role[key::kWornFates][socket] != kNoFate || role.level() < row["level"].asInt() ||
            role.number(key::kWeaponStage) < row["weaponEvolutionLevel"].asInt())
            continue;
        role[key::kWornFates][socket] = kOpenSocket;
        opened.append(socket);
        opened.append(kOpenSocket);
    }
    return opened;
}

void upgrade(Call& call) {
    auto& role = call.role;
    const int level = role.number(key::kWeaponLevel);
    // The row of the present level holds the price of leaving it: going from 7 to 8 costs what row
    // 7 says.
    const auto* cost = call.tables.findPair("strengthen", "strengthenId", kWeaponCosts, "level", level);
    require(cost && level < stageOf(role)["levelLimit"].asInt(), Code::NotAllowed);
    charge(role, kGold, (*cost)["costCoin"].asInt());
    increase(role[key::kWeaponLevel]);
    role.emit({event::kWeaponStrengthened});
}

void advance(Call& call) {
    auto& role = call.role;
    const auto& stage = stageOf(role);
    // Must come before the level check below, which any role would pass, since its level is above
    // -1.
    require(stage["level"].asInt() != kLastStage, Code::NotAllowed);
    // What is not required is negative, and so always met.
    require(role.level() >= stage["level"].asInt(), Code::NeedsLevel);
    require(role.number(key::kRank) >= stage["evolution"].asInt(), Code::NotAllowed);
    // An empty "pve" list asks for nothing and passes.
    for (const auto& levelId : stage["pve"]) require(hasPassedLevel(role, levelId.asInt()), Code::NotAllowed);
    charge(role, pairList(stage["evolutionNeed"]));
    increase(role[key::kWeaponStage]);
    // Runs after the stage has gone up, because the sockets are judged by the new stage, and is
    // called here directly so that the reply can name them.
    call.data["jewelChange"] = openEarnedSockets(role);
}

void join(Registry& registry) {
    registry.action("SpiritStrengthen", upgrade);
    registry.action("EvolutionStrengthen", advance);
    registry.onChanged += openEarnedSockets;
}

const Feature kWeapon{"weapon", join};

}  // namespace
}  // namespace server
