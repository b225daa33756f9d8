#include "ui/kit/hud/WeaponHint.h"

#include <algorithm>

#include "core/player/RoleProfile.h"
#include "data/GrowthTables.h"
#include "data/MissionTables.h"

namespace kx {
namespace {

/// A level's id is its area's followed by one digit: 0 for the normal difficulty, 1 for the hard one.
bool hasCleared(RoleProfile& role, int levelId) {
    const ObjMission* record = role.getObjMission(levelId / 10, PveMode::Story);
    const int difficulty = levelId % 10;
    return record && ((difficulty == 0 && record->state == 1) || (difficulty == 1 && record->h == 1));
}

}  // namespace

bool canEvolveWeapon(RoleProfile& role) {
    if (role.weaponEvolutionLevel == -1) return false;
    const WeaponDesc* stage = WeaponLib::getWeaponDesc(role.weaponEvolutionLevel, role.profession);
    return stage && stage->level != WeaponDesc::kLastStage && role.level() >= stage->level &&
           role.roleRank >= stage->evolution &&
           std::ranges::all_of(stage->pve, [&role](int levelId) { return hasCleared(role, levelId); });
}

}  // namespace kx
