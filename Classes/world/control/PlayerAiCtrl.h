// The automatic fight of a hero, in two styles: one for crowds of monsters, one for a single opponent.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <vector>

#include "world/control/BaseCtrl.h"

namespace kx {

class PlayerEntity;

class PlayerAiCtrl : public BaseCtrl {
public:
    /// The player must have its cards and its description by now.
    static PlayerAiCtrl* createWithRole(PlayerEntity& player) { return make<PlayerAiCtrl>(player); }
    explicit PlayerAiCtrl(PlayerEntity& player);

    /// Uses whatever would strike the most, and the most important, enemies.
    int needCommand() override;
    /// Goes for the nearest enemy with all it has, the rage included.
    int newNeedCommand();

    /// What it would have done while the role was busy.
    int busyCmd = RoleCommand::None;

private:
    /// The area in which a card is worth playing.
    struct Reach {
        float leftArea = 0;
        float rightArea = 0;
        float upDown = 0;
    };

    /// The enemies in such an area; a greater tally is a better catch.
    struct Tally {
        int players = 0;
        int bosses = 0;
        int all = 0;

        auto operator<=>(const Tally&) const = default;
    };

    static std::optional<Reach> reachOf(const std::string& cardId);
    PlayerEntity& getPlayer() const;

    Tally countFoes(const Reach& reach, bool (*canBeHit)(int state)) const;
    int chooseStrike() const;
    const RoleEntity* bestFoe() const;
    int approach() const;
    int sidestep() const;
    int turnTowardsBestFoe(int command) const;
    int limitTurning(int command);

    const RoleEntity* nearestFoe() const;
    bool getPosInRect(const Reach& reach, const RoleEntity& foe) const;
    int chooseAgainst(const RoleEntity& foe) const;

    std::array<std::optional<Reach>, 4> skillReach_;
    /// By step of the combo.
    std::vector<std::optional<Reach>> attackReach_;
    int turnTicks_ = 0;
};

}  // namespace kx
