// The spirit companion: training with prestige or diamonds, the rest after training with prestige, and the advance
// from stage to stage.
#include <algorithm>

#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

constexpr auto kDiamondRisesToday = "dc";
/// Epoch seconds; 0 when the spirit is not resting.
constexpr auto kRestEnds = "ndt";
constexpr int kSecondsPerMinute = 60;

const Json::Value& stageOf(Role& role) {
    return role.tables().row("god", role[key::kSpiritStage], "evolutionLevel");
}

// The level is not stored but worked out from the experience each time, so raising the experience
// is all that training has to do.
int spiritLevel(Role& role) {
    return role.tables().levelAt(role.number(key::kSpiritExperience), "godLevel");
}

/// Training stops at the role's level, at the table's end, and exactly where an advance is due.
int levelCap(Role& role) {
    const auto& levels = role.tables().rows("godLevel");
    const int cap = std::min(role.level(), levels[sizeOf(levels) - 1]["level"].asInt());
    // A value of 0 means that the stage sets no limit. A role of level 40 whose stage asks for 30
    // stops at 30; with 0 it could go on to 40, if the table reaches that far.
    const int feedLevel = stageOf(role)["needFeedLevel"].asInt();
    return feedLevel > 0 ? std::min(cap, feedLevel) : cap;
}

void rise(Call& call) {
    auto& role = call.role;
    const bool withDiamonds = call.numberIn("type", 0, 1) == 1;
    const int cap = levelCap(role);
    require(spiritLevel(role) < cap, Code::NotAllowed);
    const auto& price = call.tables.row("godLevel", spiritLevel(role), "level");
    // The two ways are limited differently: diamonds by a daily count, prestige by a rest.
    // Training with diamonds neither waits for the rest nor starts one.
    if (withDiamonds) {
        require(role.number(kDiamondRisesToday) < role.vip()["moneyTime"].asInt(), Code::NoTriesLeft);
        increase(role[kDiamondRisesToday]);
        charge(role, kDiamonds, price["money"].asInt());
    } else {
        require(role.number(kRestEnds) <= call.world.now(), Code::NotAllowed);
        charge(role, kPrestige, price["popularity"].asInt());
        role[kRestEnds] = call.world.now() + call.tables.rule("spiritPrestigeRestSeconds");
    }

    const bool critical = call.world.chance(call.tables.rule("spiritCriticalPercent"));
    const int gain = call.tables.rule(withDiamonds ? "spiritDiamondGain" : "spiritPrestigeGain") *
                     (critical ? call.tables.rule("spiritCriticalFactor") : 1);
    // The experience still missing to reach the cap's row. With 1000 needed, 950 held and a gain
    // of 80, only 50 is added, so training ends exactly on the cap.
    const int room =
        call.tables.row("godLevel", cap, "level")["expirence"].asInt() - role.number(key::kSpiritExperience);
    const int change = std::min(gain, room);
    increase(role[key::kSpiritExperience], change);
    // The client is told the change after the cut, not the full gain.
    call.data = object({{"isBaoji", critical ? 1 : 0}, {"change", change}});
    role.emit({event::kSpiritTrained});
}

void advance(Call& call) {
    auto& role = call.role;
    // The level asked for and the price both come from the stage being left, not from the one
    // being entered.
    const auto& stage = stageOf(role);
    // Equality is enough because levelCap stops training at this very level.
    require(spiritLevel(role) == stage["needFeedLevel"].asInt(), Code::NotAllowed);
    require(role.level() >= stage["level"].asInt(), Code::NeedsLevel);
    charge(role, kGold, stage["coin"].asInt());
    role[key::kSpiritStage] =
        call.tables.row("god", role.number(key::kSpiritStage) + 1, "evolutionLevel")["evolutionLevel"];
}

/// Diamonds for every minute of rest left, a minute begun counting whole.
void endRest(Call& call) {
    auto& role = call.role;
    const int left = role.number(kRestEnds) - call.world.now();
    require(left > 0, Code::NotAllowed);
    // Rounds up: 61 seconds left cost 2 minutes, 60 cost 1.
    const int minutes = (left + kSecondsPerMinute - 1) / kSecondsPerMinute;
    charge(role, kDiamonds, minutes * call.tables.config("popularityCDMoney").asInt());
    role[kRestEnds] = 0;
}

void join(Registry& registry) {
    registry.action("JinDevelop", rise);
    registry.action("ClearDevelopTime", endRest);
    registry.action("JinAdvanced", advance);
    // Only the count starts over; a rest under way runs on into the new day.
    registry.onNewDay += [](Role& role) { role[kDiamondRisesToday] = 0; };
}

const Feature kSpirit{"spirit", join};

}  // namespace
}  // namespace server
