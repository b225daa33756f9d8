/*
 * Opens modules and card slots once a role has grown far enough. Both checks run after changes to
 * a role and go through their whole table each time, so they must leave alone what is open
 * already. openEveryModule uses the same opening step without the conditions.
 */
#include "server/features/Modules.h"

#include "server/Feature.h"
#include "server/Record.h"
#include "server/features/Quests.h"

namespace server {
namespace {

constexpr int kSpiritModule = 0;
constexpr int kWeaponModule = 3;

void open(Role& role, const Json::Value& row) {
    const int module = row["id"].asInt();
    // Without this, each later change would reset the guide and the weapon or spirit stage, and
    // announce the module again.
    if (role.hasModule(module)) return;
    role[key::kModules][module] = 1;
    // The client starts this guide by itself; storing it lets the guide resume after a restart.
    if (row.isMember("guide")) role[key::kGuideStep] = row["guide"];
    if (module == kWeaponModule) role[key::kWeaponStage] = role.tables().rows("weapon")[0]["id"];
    if (module == kSpiritModule) {
        role[key::kSpiritStage] = role.tables().rows("god")[0]["evolutionLevel"];
        role[key::kSpiritShown] = 1;
    }
    role.emit({event::kModuleOpened, std::to_string(module)});
}

void openEarnedModules(Role& role) {
    const int level = role.level();
    for (const auto& row : role.tables().rows("serverModules")) {
        if (level >= row["level"].asInt() &&
            (!row.isMember("quest") || hasCompletedQuest(role, row["quest"].asInt()))) {
            open(role, row);
        }
    }
}

void openEarnedSlots(Role& role) {
    const int level = role.level();
    const auto& levels = role.tables().config("cardGrooveLevel");
    const auto& ranks = role.tables().config("cardGrooveOpen");
    for (int slot = 0; slot < kCardSlotCount; ++slot) {
        // A slot needs both its level and its rank; the two config lists are read by slot number.
        const bool earned = level >= levels[slot].asInt() && role.number(key::kRank) >= ranks[slot].asInt();
        // Only a shut slot is touched, so one that holds a card keeps it.
        if (earned && role[key::kCardSlots][slot] == kShutSlot) role[key::kCardSlots][slot] = kEmptySlot;
    }
}

void join(Registry& registry) {
    registry.onChanged += openEarnedModules;
    registry.onChanged += openEarnedSlots;
}

const Feature kModules{"modules", join};

}  // namespace

void openEveryModule(Role& role) {
    for (const auto& row : role.tables().rows("serverModules")) open(role, row);
}

}  // namespace server
