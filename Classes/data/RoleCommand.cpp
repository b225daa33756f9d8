/*
 * Turns command names into codes, picks the step that leads towards a target, and resolves moves
 * relative to the facing, using the grid arithmetic of the header for both kinds of move.
 */
#include "data/RoleCommand.h"

#include "data/NameTable.h"

namespace kx {
namespace {

using namespace RoleCommand;

constexpr Named<int> allCommand[] = {
    {"none", None},
    {"goLeftDown", GoLeftDown},
    {"goDown", GoDown},
    {"goRightDown", GoRightDown},
    {"goLeft", GoLeft},
    {"stand", Stand},
    {"goRight", GoRight},
    {"goLeftUp", GoLeftUp},
    {"goUp", GoUp},
    {"goRightUp", GoRightUp},
    {"attack", Attack},
    {"skill_1", Skill1},
    {"skill_2", Skill2},
    {"skill_3", Skill3},
    {"skill_4", Skill4},
    {"skill_5", Skill5},
    {"goBackDown", GoBackDown},
    {"goFrontDown", GoFrontDown},
    {"goBack", GoBack},
    {"goFront", GoFront},
    {"goBackUp", GoBackUp},
    {"goFrontUp", GoFrontUp},
};

// Being exactly at the tolerance counts as arrived: for target 100 and tolerance 5, position 94
// gives 1 and 95 gives 0.
int stepTowards(float target, float position, float tolerance) {
    if (position < target - tolerance) return 1;
    return position > target + tolerance ? -1 : 0;
}

}  // namespace

int RoleCommandUtil::getCommand(std::string_view name) {
    return codeOf(allCommand, name).value_or(None);
}

// When both axes are within tolerance the result is Stand.
int RoleCommandUtil::getMoveCommand(Vec2 target, Vec2 position, float tolX, float tolY) {
    return moveCommandOf(stepTowards(target.x, position.x, tolX), stepTowards(target.y, position.y, tolY));
}

int RoleCommandUtil::transExternalCommand(int command, bool faceLeft) {
    if (command < GoBackDown || command > GoFrontUp) return command;
    // Shifts the code onto the absolute grid, where back is left: GoBack 123 becomes GoLeft 23.
    // Facing left flips dx, giving GoRight 25.
    const int facingRight = command - GoBackDown + GoLeftDown;
    const int forward = dxOf(facingRight);
    // The middle column (121, 124, 127) has no front or back and passes unchanged.
    if (forward == 0) return command;
    return moveCommandOf(faceLeft ? -forward : forward, dyOf(facingRight));
}

}  // namespace kx
