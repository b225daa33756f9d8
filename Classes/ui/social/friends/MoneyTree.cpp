/*
 * Draws the tree for a growth value and plays the step to the next stage once. A stored setting
 * remembers that the step was seen, even after the screen closes.
 */
#include "ui/social/friends/MoneyTree.h"

#include <fmt/format.h>

#include "core/player/RoleProfile.h"
#include "data/SysConfig.h"
#include "engine/io/Settings.h"
#include "engine/ui/Armature.h"

namespace kx {
namespace {

constexpr const char* kFile = "anim/anim/moneyTree.ExportJson";
constexpr const char* kPlayedKey = "animationPlayed";
constexpr int kStageCount = 4;
constexpr int kGrowthPerStage = 10;

std::string movementOf(int stage) {
    return fmt::format("moneyTree{}", stage);
}

}  // namespace

bool MoneyTree::isOpen() {
    return currentRole().level() >= SysConfig::friendPointOpen;
}

void MoneyTree::onExit() {
    Node::onExit();
    ui::Armature::unload(kFile);
}

void MoneyTree::setAnimation(int growth, std::function<void()> grown) {
    removeAllChildren();
    ui::Armature* tree = addChild(ui::Armature::create(kFile));
    if (!tree) return;
    // Growth 0 to 10 is stage 1, 11 to 20 stage 2, 21 to 29 stage 3, and 30 or more stage 4.
    const int stage = growth >= kRipe ? kStageCount : std::max(growth - 1, 0) / kGrowthPerStage + 1;
    const bool atTop = growth == std::min(stage * kGrowthPerStage, kRipe);
    tree->play(movementOf(stage));
    if (!atTop || Settings::getBool(kPlayedKey)) {
        tree->pause();
        // Away from a stage's top this clears the mark, so the next top plays again.
        Settings::setBool(kPlayedKey, atTop);
        return;
    }
    tree->onLoop([tree, stage, grown = std::move(grown)] {
        Settings::setBool(kPlayedKey, true);
        tree->play(movementOf(stage % kStageCount + 1));
        tree->pause();
        // Called without a check, so an empty function must not be passed.
        grown();
    });
}

}  // namespace kx
