// Whether the weapon icon should call for the player.
#pragma once

namespace kx {

class RoleProfile;

/// The role has the level, the rank and the cleared missions that its weapon's stage asks for, and a next stage exists.
bool canEvolveWeapon(RoleProfile& role);

}  // namespace kx
