/*
 * Reads the role's stage, upgrade price and advance requirements from the tables, using the
 * profile's current levels and profession. advanceRequirements settles whether each row is met at
 * the moment it is built, so callers have to build the list again after the profile or the bag
 * changes. The rows then word themselves through caption and valueText.
 */
#include "ui/growth/horcrux/WeaponRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/player/BackpackManager.h"
#include "core/player/RoleProfile.h"
#include "data/EquipTables.h"
#include "data/GrowthTables.h"
#include "data/ItemTables.h"
#include "data/MissionTables.h"
#include "data/TextManager.h"

namespace kx {
namespace {

using Kind = WeaponRequirement::Kind;

constexpr int kNormal = 0;
constexpr int kHard = 1;
constexpr int kUnsortedRows = 2;

bool hasPassed(RoleProfile& role, int missionCode) {
    const ObjMission* record = role.getObjMission(missionCode / 10, PveMode::Story);
    // For code 1031 the record is that of area 103 and the difficulty is 1, so `h` decides. A
    // missing record or another last digit counts as not passed.
    const int difficulty = missionCode % 10;
    return record && ((difficulty == kNormal && record->state == 1) || (difficulty == kHard && record->h == 1));
}

}  // namespace

std::string WeaponRequirement::caption() const {
    if (kind == Kind::LastStage) return tr("weapon.weaponDesc_9");
    if (kind == Kind::Material) {
        const ItemDesc* desc = ItemLib::getItemDesc(item);
        // An item without a table row is shown by its code.
        return desc ? desc->getItemName(currentRole().profession) : item;
    }
    // The enum's numbers are part of the text keys, Rank giving weapon.weaponDesc_2, so they
    // cannot be reordered freely.
    return tr(fmt::format("weapon.weaponDesc_{}", static_cast<int>(kind)));
}

std::string WeaponRequirement::valueText() const {
    if (kind == Kind::LastStage) return {};
    // The count is read from the bag now, as in "3/5", while `met` keeps the answer from when the
    // row was built.
    if (kind == Kind::Material) return fmt::format("{}/{}", BackpackManager::getInstance().getItemNumber(item), value);
    if (kind != Kind::Mission) return std::to_string(value);
    return tr(fmt::format("areaDesc.areaName.A{}", value / 10)) +
           tr(value % 10 == kHard ? "areaDesc.areauiDesc.hard" : "areaDesc.areauiDesc.simple");
}

std::vector<WeaponRequirement> advanceRequirements(const WeaponDesc& stage, RoleProfile& role) {
    if (stage.level == WeaponDesc::kLastStage) return {{.kind = Kind::LastStage}};
    std::vector<WeaponRequirement> rows;
    if (stage.level != WeaponDesc::kNotRequired)
        rows.push_back({Kind::RoleLevel, stage.level, role.level() >= stage.level});
    if (stage.evolution != WeaponDesc::kNotRequired)
        rows.push_back({Kind::Rank, stage.evolution, role.roleRank >= stage.evolution});
    for (const int code : stage.pve) rows.push_back({Kind::Mission, code, hasPassed(role, code)});
    for (const auto& [item, count] : stage.evolutionNeed) {
        rows.push_back({Kind::Material, count, BackpackManager::getInstance().getItemNumber(item) >= count, item});
    }
    // The size test keeps begin() + 2 inside the list. Level, rank, a met mission and an open
    // material become level, rank, material, mission; rows that are equally open keep their table
    // order.
    if (std::ssize(rows) > kUnsortedRows)
        std::stable_partition(rows.begin() + kUnsortedRows, rows.end(), [](const auto& row) { return !row.met; });
    return rows;
}

const WeaponDesc* weaponStage(int stagesAhead) {
    return WeaponLib::getWeaponDesc(currentRole().weaponEvolutionLevel + stagesAhead, currentRole().profession);
}

const StrengthDescribe* weaponUpgradeCost() {
    return StrengthLib::getStrengthDesc(currentRole().weaponStrengthLevel, StrengthLib::kWeapon);
}

bool canUpgradeWeapon() {
    const WeaponDesc* stage = weaponStage();
    // Gold is not looked at here. With a limit of 30, level 29 can still be upgraded and level 30
    // cannot.
    return stage && weaponUpgradeCost() && currentRole().weaponStrengthLevel < stage->levelLimit;
}

std::string weaponPicture() {
    return fmt::format("pics/weapon/weapon_{}_{}.png", currentRole().profession, currentRole().weaponEvolutionLevel);
}

}  // namespace kx
