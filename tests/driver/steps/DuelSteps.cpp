// The real-time duel, which no button opens, and the proof that two clients fight the same one.
#include <fstream>

#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "data/SysConfig.h"
#include "engine/base/Scheduler.h"
#include "engine/io/Files.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/stage/Stage.h"
#include "ui/social/friends/FriendListButton.h"
#include "world/battle/BaseBattle.h"
#include "world/entity/PlayerEntity.h"
#include "world/view/RoleScenes.h"

namespace drive {
namespace {

using namespace kx;

constexpr auto kTraceFile = "duel.trace";
constexpr std::string_view kFall = "fall";

BaseBattle& duel() {
    BaseBattle* battle = currentBattle();
    if (!battle || battle->getBattleType() != BattleType::Duel || !battle->isShown()) fail("no duel is being fought");
    return *battle;
}

/// One line a frame. A tick needs a round trip, so no frame can pass between two looks.
void traceFrame(int& lastFrame) {
    const BaseBattle* battle = currentBattle();
    if (!battle || battle->players().empty() || std::exchange(lastFrame, battle->frame()) == battle->frame()) return;
    std::ofstream trace(std::filesystem::path(Files::writablePath()) / kTraceFile, std::ios::app);
    trace << "frame " << battle->frame();
    for (PlayerEntity* player : battle->players()) {
        // Somebody would fall before the rage had built up. Both clients fill it between the same two ticks.
        if (battle->frame() == 1) player->setAnger(SysConfig::Rage);
        trace << fmt::format(" | at {},{},{} state {} hp {} mp {} rage {}{}", player->x, player->y, player->z,
                             player->state, player->hp, player->getMp(), player->getAnger(),
                             player->hp > 0 ? "" : fmt::format(" {}", kFall));
    }
    trace << '\n';
}

const Step kAskForDuel("ask for duel", "", [](Words&) {
    static ScheduledCall tracer;
    tracer.everyFrame([lastFrame = 0](float) mutable { traceFrame(lastFrame); });
    FriendListButton::awaitFightInfo();
    postNotification("GetFightInfo", ResponseData::create(ResultCode::kSuccess, "GetFightInfo"));
    runFor(0.1);
});

/// The world then advances in jerks, and the peer's echoes come as late.
const Step kStutter("duel stutters", "SECONDS-A-FRAME", [](Words& words) {
    BaseRoleScene* scene = duel().scene();
    scene->unscheduleUpdate();
    scene->schedule("stutter", static_cast<float>(words.number()), [scene](float elapsed) { scene->update(elapsed); });
});

/// One move of a player who goes for the opponent: a step towards them, or that key once they are in reach.
const Step kChase("chase with", "KEY", [](Words& words) {
    constexpr float kReach = 150;
    const std::string key = words.text();
    const PlayerEntity* hero = duel().localPlayer();
    const float gap = duel().players()[duel().players().front() == hero ? duel().players().size() - 1 : 0]->x - hero->x;
    const bool canStrike = std::abs(gap) < kReach && gap * hero->facing() >= 0;
    runStep(Words(canStrike ? "key " + key : fmt::format("key {} for 0.1", gap > 0 ? 'D' : 'A')));
    runFor(0.1);
});

const Expectation kDuelPast("duel past", "FRAME", [](Words& words) {
    if (const int frame = words.integer(); duel().frame() <= frame) fail("it is at frame {}", duel().frame());
});

const Expectation kRageSpent("rage spent", "", [](Words&) {
    if (duel().localPlayer()->getAnger() >= SysConfig::Rage) fail("it is full");
});

const Expectation kDuelOver("duel over", "", [](Words&) {
    if (!duel().isOver()) fail("both stand, the hero with {} health", duel().localPlayer()->hp);
});

const StageStep kCompare("compare duel with", "CLIENT", [](Stage& stage, Words& words) {
    const std::string self = stage.device().name;
    std::ifstream mine(stage.device().dataFolder / kTraceFile);
    stage.useDevice(words.text());
    std::ifstream theirs(stage.device().dataFolder / kTraceFile);
    stage.useDevice(self);
    for (std::string here, there; std::getline(mine, here) && std::getline(theirs, there);) {
        if (here != there) fail("the clients differ:\n{}\n{}", here, there);
        if (here.find(kFall) != std::string::npos) return;
    }
    fail("the traces end before anybody falls");
});

}  // namespace
}  // namespace drive
