// Sweeping: a mission with three stars is won without a fight, for a ticket a run. Tickets can be bought on the spot.
#include "server/Feature.h"
#include "server/features/Missions.h"

namespace server {
namespace {

constexpr int kStarsNeeded = 3;
constexpr int kMostAtOnce = 99;

void sweep(Call& call) {
    const Mission mission{call.tables.row("area", call.number("mapId")), call.number("difficulty", 0) == 1};
    require(mission.area["type"] == call.number("modeId"), Code::BadRequest);
    require(starsOf(call.role, mission) == kStarsNeeded, Code::NotAllowed);
    const int runs = call.numberIn("count", 1, kMostAtOnce);
    charge(call.role, mission.area[mission.hard ? "saodangjuanHard" : "saodangjuan"].asString(), runs);
    for (int run = 0; run < runs; ++run) {
        payForMission(call.role, mission);
        call.data["addItemData"].append(winMission(call.role, mission, rollDrops(call.role, mission)));
    }
}

void quickBuy(Call& call) {
    const auto code = call.text("id");
    const int count = call.numberIn("num", 1, kMostAtOnce);
    charge(call.role, kDiamonds, call.tables.row("quickBuy", code)["money"].asInt() * count);
    grant(call.role, code, count);
}

void join(Registry& registry) {
    registry.action("PveSweep", sweep);
    registry.action("QuickBuy", quickBuy);
}

const Feature kSweeping{"sweeping", join};

}  // namespace
}  // namespace server
