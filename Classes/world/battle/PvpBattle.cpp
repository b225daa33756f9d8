#include "world/battle/PvpBattle.h"

#include <json/value.h>

#include "core/net/SocketManager.h"
#include "core/util/RandomManager.h"
#include "data/RoleTables.h"
#include "engine/base/WallClock.h"
#include "world/combat/FighterInfo.h"
#include "world/control/NetWorkRoleCtrl.h"
#include "world/entity/PlayerEntity.h"

namespace kx {
namespace {

/// Both clients get the fighters in the same order.
int64_t commonSeed(const FighterList& fighters) {
    constexpr uint32_t kMix = 1000003;
    uint32_t seed = 0;
    for (const FighterInfo* fighter : fighters) seed = seed * kMix + static_cast<uint32_t>(fighter->rid);
    return seed;
}

}  // namespace

void PvpBattle::enterBattle() {
    RandomManager::getInstance()->setSeed(commonSeed(fighters()));
    VersusBattle::enterBattle();
}

PlayerEntity* PvpBattle::addPlayer(FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe) {
    // Whichever side it starts on, each client plays its own role in the players' camp.
    myCamp_ = Camp::Players;
    fighter->camp = isMe ? Camp::Players : Camp::Monsters;
    auto* player = NetWorkPlayerEntity::create();
    player->initPlayer(fighter, point, faceLeft, isMe, kDetailFull, RoleState::Standing);
    player->superArmor = true;
    admitPlayer(player);
    // A role whose sheets are loading skips its tick, and would do so on one client only.
    if (player->transformDesc) player->transformDesc->finishLoading();
    return player;
}

void PvpBattle::onTick(float dt) {
    if (isWaiting) return;
    auto& me = static_cast<NetWorkPlayerEntity&>(*localPlayer());
    if (!me.netCtrl->hasCommand()) return pushMsg(me.fighter->rid, me.commandToSend());

    VersusBattle::onTick(dt);
}

void PvpBattle::pushMsg(int roleId, int command) {
    isWaiting = true;
    Json::Value message;
    message["flag"] = frame();
    Json::Value& entry = message["frame"];
    entry["cmd"] = command;
    entry["frame"] = frame();
    entry["rid"] = roleId;
    SocketManager::sharedManager().pushMsg(SocketSlot::Duel, SocketMessage::kDuelCommand, "info", message);
}

void PvpBattle::leave() {
    VersusBattle::leave();
    SocketManager::sharedManager().removeSocket(SocketSlot::Duel);
    // What follows a duel must not be the same every time.
    RandomManager::getInstance()->setSeed(WallClock::seconds());
}

}  // namespace kx
