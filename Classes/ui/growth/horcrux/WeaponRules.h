// The role's soul weapon as the tables see it, and what its next advance asks for.
#pragma once

#include <string>
#include <vector>

namespace kx {

class RoleProfile;
struct StrengthDescribe;
struct WeaponDesc;

struct WeaponRequirement {
    enum class Kind { RoleLevel = 1, Rank, Mission, LastStage, Material };

    Kind kind = Kind::LastStage;
    int value = 0;  ///< For a mission, its area's id x 10 + the difficulty; for a material, the count.
    bool met = false;
    std::string item;  ///< The material's.

    /// What is asked for, such as "Hero level ", and how much or which.
    std::string caption() const;
    std::string valueText() const;
};

/// From the third on, those still open come first. The last stage has the one row `LastStage`, which is never met.
std::vector<WeaponRequirement> advanceRequirements(const WeaponDesc& stage, RoleProfile& role);

/// These two are null when the table lacks the row.
const WeaponDesc* weaponStage(int stagesAhead = 0);
const StrengthDescribe* weaponUpgradeCost();
bool canUpgradeWeapon();
std::string weaponPicture();

}  // namespace kx
