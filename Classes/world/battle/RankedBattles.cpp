/*
 * Sends the outcome of a ranked fight to the server and shows the end layer only when the answer
 * arrives. onDecided() sends it, and the observer set up in the constructor receives the reply.
 * The two subclasses differ in who controls the player's own fighter and in what the end layer
 * shows.
 */
#include "world/battle/RankedBattles.h"

#include "core/app/SceneManager.h"
#include "core/net/KAAction.h"
#include "data/JsonUtil.h"
#include "data/RoleTables.h"
#include "data/SysConfig.h"
#include "ui/missions/arena/ArenaEndLayer.h"
#include "world/combat/Buff.h"
#include "world/combat/FighterInfo.h"
#include "world/entity/PlayerEntity.h"
#include "world/view/RoleScenes.h"

namespace kx {

RankedBattle::RankedBattle() {
    observers_.add("ArenaAccount", [this](const ResponseData& reply) { NetWorkCallBack(reply); });
}

void RankedBattle::leave() {
    // Cleared first, so that a late reply does not reach a battle that is being taken down.
    observers_.clear();
    VersusBattle::leave();
}

PlayerEntity* RankedBattle::addContender(CtrlMode mode, FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe) {
    PlayerEntity* player = addPlayerWith(mode, fighter, point, faceLeft, isMe);
    player->useNewAi = mode == CtrlMode::Computer;
    player->superArmor = true;
    // Kept for onDecided(), which has to name the opponent to the server.
    if (!isMe) opponentId_ = fighter->rid;
    return player;
}

void RankedBattle::onDecided() {
    KAAction::SendArenaAccount(hasLocalPlayerWon(), opponentId_);
}

void RankedBattle::NetWorkCallBack(const ResponseData& reply) {
    BattleScene* shown = SceneManager::battleScene;
    // A failed reply shows nothing, and a second one is ignored once an end layer is up.
    if (!reply.ok() || !localPlayer() || shown->endLayer) return;
    // Set before the end layer is created, because both versions of createEndLayer() read it.
    isWon_ = hasLocalPlayerWon();
    const CombatantDescribe& hero = *localPlayer()->getRoleDesc();
    isWon_ ? hero.playWinDialogue() : hero.playLoseDialogue();
    BaseBattle::battleEnd();
    shown->endLayer = shown->addChild(createEndLayer(reply));
}

PlayerEntity* AutoPvpBattle::addPlayer(FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe) {
    PlayerEntity* player = addContender(CtrlMode::Computer, fighter, point, faceLeft, isMe);
    player->buff->setSuperArmor(kPermanent);
    return player;
}

Node* AutoPvpBattle::createEndLayer(const ResponseData&) {
    std::vector<int> pay = isWon_ ? SysConfig::pvpWin : SysConfig::pvpLose;
    // Pads a short configured list with zeros, so that both entries can be read.
    pay.resize(2);
    return ArenaEndLayer::create(isWon_, pay[0], pay[1], checkoutCallback, ArenaEndLayer::Mode::Arena);
}

PlayerEntity* SemiAutoPvpBattle::addPlayer(FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe) {
    return addContender(isMe ? CtrlMode::Manual : CtrlMode::Computer, fighter, point, faceLeft, isMe);
}

Node* SemiAutoPvpBattle::createEndLayer(const ResponseData& reply) {
    // The points come from the server's reply, unlike the arena's pay, which is read from the
    // configuration.
    const int points = JsonUtil::getIntValue(reply.data, "ladder");
    return ArenaEndLayer::create(isWon_, 0, points, checkoutCallback, ArenaEndLayer::Mode::Ladder);
}

}  // namespace kx
