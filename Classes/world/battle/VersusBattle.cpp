/*
 * Runs the clock of a duel and settles its winner. A fall arrives through `battleEnd` and a spent
 * clock through `battleTimerEnd`; both finish in `decide`, which hands over to `onDecided`.
 */
#include "world/battle/VersusBattle.h"

#include "core/util/RandomManager.h"
#include "engine/base/Log.h"
#include "world/combat/FighterInfo.h"
#include "world/entity/PlayerEntity.h"

namespace kx {
namespace {

/// The share of health left counts first, then the fight value.
std::pair<float, int> standing(const PlayerEntity& player) {
    // Pairs compare their first members first: 50 of 100 health (0.5) beats 90 of 200 (0.45)
    // whatever the fight values.
    return {static_cast<float>(player.hp) / static_cast<float>(player.maxHp()), player.fighter->getFightValue()};
}

const PlayerEntity& winnerOnPoints(const PlayerEntity& first, const PlayerEntity& second) {
    if (standing(first) != standing(second)) return standing(first) > standing(second) ? first : second;
    return RandomManager::getInstance()->getRandomInt(2, 0) == 0 ? first : second;
}

}  // namespace

void VersusBattle::enterBattle() {
    BaseBattle::enterBattle();
    controls().showControls(getBattleType() != BattleType::Arena);
    controls().HideRecoverInfo();
    hud().showAutoFight(false);
    hud().HidePickUpInfo();
    hud().showCountdown(true);
}

void VersusBattle::onTick(float dt) {
    BaseBattle::onTick(dt);
    // Tested after the base tick, so a fight decided during that tick no longer runs the clock.
    if (isEnded_) return hud().showCountdown(false);
    if (ticksLeft_ < 1) battleTimerEnd();
    hud().setNumNodeNum(--ticksLeft_);
}

void VersusBattle::battleEnd() {
    decide(localPlayer() && localPlayer()->hp > 0);
}

void VersusBattle::battleTimerEnd() {
    for (PlayerEntity* player : players()) player->canAct = false;
    if (players().size() == 2) return decide(winnerOnPoints(*players()[0], *players()[1]).isLocal);
    logLine("pvp peoples is error");
    // Named with its class, so an override of `battleEnd` is bypassed here.
    VersusBattle::battleEnd();
}

void VersusBattle::decide(bool won) {
    // The first result stands; later calls change nothing and do not repeat `onDecided`.
    if (std::exchange(isEnded_, true)) return;
    hasWon_ = won;
    onDecided();
}

}  // namespace kx
