/*
 * Leads from a finished mission to the next scene, and starts a mission with the role as its
 * single fighter.
 */
#include "ui/missions/fight/AfterBattle.h"

#include "core/app/SceneManager.h"
#include "core/player/RoleProfile.h"
#include "data/MissionTables.h"
#include "ui/missions/select/MissionRules.h"
#include "world/battle/BaseBattle.h"
#include "world/combat/FighterInfo.h"

namespace kx {

void returnFromMission(int selectedLevel) {
    const BaseBattle* battle = currentBattle();
    // Without a battle, or with an area missing from the table, the null falls through to the
    // city.
    const AreaDesc* area = battle ? AreaLib::getAreaDesc(battle->pveDesc().getAreaId()) : nullptr;
    if (area && hasDailyTries(area->type)) return SceneManager::enterSelectMissionScene(area->type, selectedLevel);
    BattleManager::sharedManager().returnToCity();
}

void enterMissionAlone(int levelId) {
    FighterInfo* fighter = FighterInfo::createWithRole(currentRole());
    // Marked before the fighter is handed over to enterGame.
    fighter->isPveEntry = true;
    BattleManager::sharedManager().enterGame(levelId, GameType::SinglePve, {fighter});
}

}  // namespace kx
