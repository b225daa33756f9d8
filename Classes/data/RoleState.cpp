/*
 * Maps state names from data files to integer codes for roles, skills and NPCs; matching is exact,
 * case included, and any other name gives None.
 */
#include "data/RoleState.h"

#include "data/NameTable.h"

namespace kx {

// The using-directive stays inside the function because RoleState and SkillState both define None.
// Transforming has no entry, so no name yields it.
int RoleStateUtil::getState(std::string_view name) {
    using namespace RoleState;
    static constexpr Named<int> allState[] = {
        {"none", None},
        {"standing", Standing},
        {"running", Running},
        {"injured", Injured},
        {"strikeOnLand", StrikeOnLand},
        {"strikeOut", StrikeOut},
        {"getUp", GetUp},
        {"death", Death},
        {"normalAttack1", Attack1},
        {"normalAttack2", Attack2},
        {"normalAttack3", Attack3},
        {"normalAttack4", Attack4},
        {"attackMethod1", Skill1},
        {"attackMethod2", Skill2},
        {"attackMethod3", Skill3},
        {"attackMethod4", Skill4},
        {"attackMethod5", Skill5},
        {"changeMethod1", Special1},
        {"changeMethod2", Special2},
        {"damaged", Damaged},
    };
    // "attackMethod1" gives 51, the same number as the command "skill_1".
    return codeOf(allState, name).value_or(None);
}

int SkillStateUtil::getState(std::string_view name) {
    using namespace SkillState;
    static constexpr Named<int> allState[] = {{"create", Create}, {"flying", Flying}, {"bombing", Bombing}};
    return codeOf(allState, name).value_or(None);
}

// With a single known name, a comparison replaces the table.
int NpcStateUtil::getState(std::string_view name) {
    return name == "standing" ? NpcState::Standing : NpcState::None;
}

}  // namespace kx
