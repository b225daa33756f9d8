/*
 * Turns the outcome of a mission into stars, shows the matching victory or defeat screen, and
 * reports the stars to the server.
 */
#include "world/battle/SinglePveBattle.h"

#include "core/net/KAAction.h"
#include "data/MissionTables.h"
#include "world/combat/DamageRules.h"
#include "world/entity/PlayerEntity.h"

namespace kx {
namespace {

/// A newcomer's first missions.
constexpr int kAlwaysThreeStars[] = {1001020, 1001030, 1001040};
constexpr int kNoFriendInvited = -1;

}  // namespace

int SinglePveBattle::getScore() const {
    return isWon_ ? DamageRules::starsForHp(localRole()->hp, localRole()->maxHp()) : 0;
}

void SinglePveBattle::battleEnd() {
    BaseBattle::battleEnd();
    hud().RemoveTipReLife();
    int stars = getScore();
    // Only a win is raised: the listed mission won with 1 star is shown and sent as 3, while a
    // lost one stays at 0.
    if (stars > 0) {
        if (std::ranges::count(kAlwaysThreeStars, pveDesc().id) > 0) stars = 3;
        showKnockOut();
        hud().showVictory(stars, isStory(), nullptr);
    } else {
        hud().showDefeat();
    }
    // Sent after a defeat too, with 0 stars.
    KAAction::SendCheckOut(stars, kNoFriendInvited);
}

PlayerEntity* FriendPveBattle::addPlayer(FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe) {
    return addPlayerWith(isMe ? CtrlMode::Switchable : CtrlMode::Computer, fighter, point, faceLeft, isMe);
}

}  // namespace kx
