/*
 * Takes the local player's command for the battle's current frame from the recorded controls.
 */
#include "world/control/BaseCtrl.h"

#include "world/battle/BaseBattle.h"

namespace kx {

int LocalRoleCtrl::needCommand() {
    BaseBattle& battle = *currentBattle();
    return battle.controls().commandAt(battle.frame());
}

}  // namespace kx
