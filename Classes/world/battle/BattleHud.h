// What a battle asks of the display laid over it. The fight HUD overrides all of it; by itself it shows nothing,
// which is how a battle runs without a screen.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "world/battle/LootPool.h"

namespace kx {

class RoleEntity;

/// Why a button did nothing.
enum class Refusal { SkillCoolingDown, NotEnoughMana, PotionCoolingDown };

/// The rewards of a battle that the server knows nothing about.
struct LocalRewards {
    int gold = 0;
    /// One of each.
    std::vector<std::string> itemIds;
};

class BattleHud {
public:
    virtual ~BattleHud() = default;

    /// After the entities have ticked.
    virtual void onTick(float /*dt*/) {}

    virtual void showLeaveBattle(bool /*shown*/) {}
    virtual void showAutoFight(bool /*shown*/) {}
    /// The banner that blinks while the role fights by itself.
    virtual void addGlintAction(bool /*on*/) {}
    virtual void showRefusal(Refusal) {}

    virtual void initFbProgress(int /*waves*/) {}
    virtual void setFbProgress(int /*wave*/) {}
    virtual void setShowFbProgress(bool /*shown*/) {}
    /// The sign that sends the player on to the next part of the stage.
    virtual void showGoSign() {}
    /// The time left of a fight between players.
    virtual void setNumNodeNum(int /*ticks*/) {}
    virtual void showCountdown(bool /*shown*/) {}

    virtual void setPickUpInfo(DropKind, int /*count*/, Vec2 /*worldPoint*/) {}
    virtual void HidePickUpInfo() {}

    /// Offers a role whose buff icons may be worth showing.
    virtual void bufferHandle(RoleEntity*) {}
    /// The warning that a boss has arrived and, with `introduce`, its cut-in.
    virtual void showBoss(int /*roleId*/, bool /*introduce*/, std::span<const std::string> /*buffIds*/) {}

    virtual void showTipReLife(int /*freeRevives*/) {}
    virtual void RemoveTipReLife() {}

    /// Opens the end layer of a won mission and starts its knock-out show. Called once, before `showVictory`.
    virtual void showKnockOut() {}
    /// Gives that layer its score. Without `rewards` it waits for the server's.
    virtual void showVictory(int /*stars*/, bool /*offerRetry*/, const LocalRewards* /*rewards*/) {}
    /// Opens the end layer of a survival battle whose score is above 0, with its knock-out show.
    virtual void showSurvivalEnd(int /*score*/) {}
    /// Opens the failure screen.
    virtual void showDefeat() {}
    /// Slides the display and the controls off the screen.
    virtual void BattleEndAni(float /*seconds*/) {}
};

}  // namespace kx
