#include "ui/missions/fight/AfterBattle.h"

#include "core/app/SceneManager.h"
#include "core/player/RoleProfile.h"
#include "data/MissionTables.h"
#include "world/battle/BaseBattle.h"
#include "world/combat/FighterInfo.h"

namespace kx {

void returnFromMission([[maybe_unused]] int selectedLevel) {
    BattleManager::sharedManager().returnToCity();
}

void enterMissionAlone(int levelId) {
    FighterInfo* fighter = FighterInfo::createWithRole(currentRole());
    fighter->isPveEntry = true;
    BattleManager::sharedManager().enterGame(levelId, GameType::SinglePve, {fighter});
}

}  // namespace kx
