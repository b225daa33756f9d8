// Survival: a few entries a day, paid by the wave and with cards to turn.
#include <algorithm>

#include "server/Economy.h"
#include "server/Feature.h"
#include "server/features/Battles.h"

namespace server {
namespace {

constexpr int kSurvivalMode = 5;
constexpr int kArea = 990201;
constexpr int kWaves = 100;
constexpr int kWavesPerRow = 10;

Json::Value& entriesUsed(Role& role) {
    return role["sus"][std::to_string(kArea)]["u"];
}

void enter(Call& call) {
    require(call.number("mapId") == kArea, Code::BadRequest);
    require(call.role.level() >= call.tables.row("area", kArea)["openLevel"].asInt(), Code::NeedsLevel);
    require(entriesUsed(call.role).asInt() < call.role.vip()["survivalMode"].asInt(), Code::NoTriesLeft);
    increase(entriesUsed(call.role));
    beginBattle(call.role, kSurvivalMode, object());
}

/// The battle counts a wave's pay when it comes, so the one that the player fell in pays too.
void payWaves(Role& role, int survived) {
    for (int wave = 0; wave < std::min(survived + 1, kWaves); ++wave) {
        const auto* row = role.tables().find("survivalMode", wave / kWavesPerRow + 1, "anemyNum");
        if (row) grant(role, rewardsOf(*row));
    }
}

/// The first "num" cards are won, whichever the player turns; the others only show what might have been.
void dealCards(Call& call, int survived) {
    const int picks =
        std::min(1 + survived / call.tables.rule("survivalWavesPerPick"), call.tables.rule("survivalMostPicks"));
    for (int card = 0; card < call.tables.rule("survivalCards"); ++card) {
        const auto code = call.world.pick(call.tables.config("survivalShow")).asString();
        const int count = call.world.random(1, picks + 2);
        call.data["addItemData"].append(object({{code.c_str(), count}}));
        if (card < picks) grant(call.role, code, count);
    }
    call.data["num"] = picks;
}

void settleResult(Call& call) {
    call.data["addItemData"] = array();
    if (const int survived = call.numberIn("score", 0, kWaves); survived > 0) {
        payWaves(call.role, survived);
        dealCards(call, survived);
    }
    endBattle(call);
}

void join(Registry& registry) {
    registry.branch("PveEnter", kSurvivalMode, enter);
    registry.branch("PveAccount", kSurvivalMode, settleResult);
    registry.onNewDay += [](Role& role) { entriesUsed(role) = 0; };
}

const Feature kSurvival{"survival", join};

}  // namespace
}  // namespace server
