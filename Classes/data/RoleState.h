// What kind of thing an entity is and what it is doing. A state is a plain integer and names an animation.
#pragma once

#include <string_view>

namespace kx {

enum class RoleType {
    Plain,
    CityRole,
    Monster,
    Elite,
    Boss,
    Npc,
    Pet,
    OtherPlayer,
    OwnPlayer,
    Skill,
    Trap,
};

namespace RoleState {
enum : int {
    None = -1,
    Standing = 0,
    Running = 1,
    Injured = 3,
    StrikeOnLand = 5,  ///< Lying after a fall.
    StrikeOut = 6,     ///< Knocked into the air.
    GetUp = 7,
    Death = 8,
    Attack1 = 31,
    Attack2,
    Attack3,
    Attack4,
    Skill1 = 51,
    Skill2,
    Skill3,
    Skill4,
    Skill5,
    Transforming = 60,
    Special1 = 61,
    Special2,
    Damaged = 63,  ///< A trap's broken look.
};
}  // namespace RoleState

namespace SkillState {
enum : int { None = -1, Create, Flying, Bombing };
}

namespace NpcState {
enum : int { None = -1, Standing };
}

struct RoleStateUtil {
    /// The state that the data files call by this name; `None` for any other.
    static int getState(std::string_view name);

    static constexpr bool isMoveState(int state) { return state == RoleState::Running; }
    static constexpr bool isInjureState(int state) {
        return state == RoleState::Injured || state == RoleState::StrikeOut;
    }
    static constexpr bool isAttackState(int state) {
        return state >= RoleState::Attack1 && state <= RoleState::Attack4;
    }
    static constexpr bool isSkillState(int state) { return state >= RoleState::Skill1 && state <= RoleState::Skill5; }
    static constexpr bool isRefuseState(int state) { return isInjureState(state) || isSkillState(state); }
    static constexpr bool isAbleAttackState(int state) { return state != RoleState::Death; }
    static constexpr bool isAbleSkillAttackState(int state) {
        return state != RoleState::StrikeOnLand && state != RoleState::Death;
    }

    /// Counts from 1, unlike every other index here; -1 for a state of another kind.
    static constexpr int getAttackIndex(int state) {
        return isAttackState(state) ? state - RoleState::Attack1 + 1 : -1;
    }
    static constexpr int getSkillIndex(int state) { return isSkillState(state) ? state - RoleState::Skill1 : -1; }
    static constexpr int getAttackStateWithIndex(int index) { return RoleState::Attack1 + index; }
    static constexpr int getSkillStateWithIndex(int index) { return RoleState::Skill1 + index; }
    /// Takes a rage card's "index", which counts from 1.
    static constexpr int getBossSkillStateWithIndex(int index) { return RoleState::Transforming + index; }
};

struct SkillStateUtil {
    static int getState(std::string_view name);
};

struct NpcStateUtil {
    static int getState(std::string_view name);
};

}  // namespace kx
