// Commands: what a controller asks an entity to do on a tick. They travel as plain integers.
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace kx {

namespace RoleCommand {
enum : int {
    None = -1,

    // A 3 x 3 grid of directions, from the bottom left.
    GoLeftDown = 20,
    GoDown,
    GoRightDown,
    GoLeft,
    Stand,
    GoRight,
    GoLeftUp,
    GoUp,
    GoRightUp,

    Attack = 30,
    Skill1 = 51,
    Skill2,
    Skill3,
    Skill4,
    Skill5,
    Special1 = 61,  ///< For a player, the rage transformation.
    Special2,

    // Moves relative to the facing.
    GoBackDown = 120,
    GoFrontDown = 122,
    GoBack = 123,
    GoFront = 125,
    GoBackUp = 126,
    GoFrontUp = 128,

    LeaveCity = 210,
    LevelUp = 211,
    Potion1 = 300,
    Potion2,
    Potion3,
    Revive = 500,
};
}  // namespace RoleCommand

struct RoleCommandUtil {
    /// The command that the data files call by this name; `None` for any other.
    static int getCommand(std::string_view name);

    /// Standing is no move.
    static constexpr bool isMoveCmd(int command) {
        return command >= RoleCommand::GoLeftDown && command <= RoleCommand::GoRightUp && command != RoleCommand::Stand;
    }
    static constexpr bool isSkillCmd(int command) {
        return command >= RoleCommand::Skill1 && command <= RoleCommand::Skill5;
    }
    static constexpr bool isReplyCmd(int command) {
        return command >= RoleCommand::Potion1 && command <= RoleCommand::Potion3;
    }

    /// Indices count from 0; -1 stands for a command of another kind.
    static constexpr int getSkillIndex(int command) { return isSkillCmd(command) ? command - RoleCommand::Skill1 : -1; }
    static constexpr int getReplyIndex(int command) {
        return isReplyCmd(command) ? command - RoleCommand::Potion1 : -1;
    }
    static constexpr int getSkillCommandWithIndex(int index) { return RoleCommand::Skill1 + index; }
    static constexpr int getBossCommandWithIndex(int index) { return RoleCommand::Special1 + index; }

    /// Between a move (or `Stand`) and its direction; dx and dy are -1, 0 or 1.
    static constexpr int moveCommandOf(int dx, int dy) { return RoleCommand::Stand + dx + 3 * dy; }
    static constexpr int dxOf(int move) { return (move - RoleCommand::GoLeftDown) % 3 - 1; }
    static constexpr int dyOf(int move) { return (move - RoleCommand::GoLeftDown) / 3 - 1; }

    /// The move that brings `position` towards `target`; an axis within its tolerance is left alone.
    static int getMoveCommand(Vec2 target, Vec2 position, float tolX, float tolY);
    /// Turns a move relative to the facing into an absolute one; any other command passes unchanged.
    static int transExternalCommand(int command, bool faceLeft);
};

}  // namespace kx
