/*
 * Moves a monster between states and plays out the plan of the current one. On each tick the
 * machine lets the current state judge which state should follow, enters that one if it differs,
 * and then takes one command from its plan. Entering fills the plan with steps of a command and a
 * number of ticks; a plan that runs out while the state stays is made anew. The states read the
 * role, its target and its table row through the shared controller, which must have a row before a
 * command is asked for.
 */
#include "world/control/AiMachine.h"

#include "core/util/RandomManager.h"
#include "world/battle/BaseGame.h"
#include "world/combat/Buff.h"
#include "world/control/AiCtrl.h"
#include "world/entity/RoleEntity.h"
#include "world/view/BackgroundLayer.h"

namespace kx {
namespace {

using Type = AiState::Type;

constexpr int kStrolls[] = {RoleCommand::GoFront,    RoleCommand::GoFrontDown, RoleCommand::GoDown,
                            RoleCommand::GoBackDown, RoleCommand::GoBack,      RoleCommand::GoBackUp,
                            RoleCommand::GoUp,       RoleCommand::GoFrontUp};
constexpr int kLongestStroll = 20;
constexpr int kWanderSpread = 30;
constexpr int kShortestMove = 10;
constexpr int kLongestMove = 29;
constexpr float kMoveTolerance = 20;
constexpr int kAimSpreadX = 100;
constexpr int kAimSpreadY = 10;
constexpr int kKeptDistanceSpread = 9;
/// How far inside its chosen distance a monster lets its target come before it backs off.
constexpr int kKeptDistanceSlack = 50;
constexpr float kSameRow = 20;

/// Both bounds included.
int roll(int lowest, int highest) {
    // The random manager's upper bound is exclusive, hence the 1 added.
    return RandomManager::getInstance()->getRandomInt(lowest, highest + 1);
}

/// The most steps that a plan of this type can have.
size_t longestPlan(Type type, const AiDesc& ai) {
    // The extra step leaves room for the single `Stand` that replaces an empty attack list.
    if (type == Type::Attack) return ai.attackVec.size() + 1;
    if (type == Type::Track || type == Type::WalkToMiddle) return 1;
    // The longest stroll plan is the larger time plus the full spread, cut into pieces of 20. For
    // 50 ticks that is 80 / 20 + 1 = 5, enough for the 4 pieces needed; the 1 covers a remainder.
    return (std::max({ai.prepareFrame, ai.attackCooldown, 0}) + kWanderSpread) / kLongestStroll + 1;
}

}  // namespace

AiState::AiState(Type type, const AiCtrl& ctrl) : type_(type), ctrl_(ctrl) {
    if (ctrl.aiDesc()) plan_.reserve(longestPlan(type, *ctrl.aiDesc()));
}

void AiState::enter() {
    plan_.clear();
    next_ = 0;
    command_ = RoleCommand::None;
    remaining_ = 0;
    switch (type_) {
        case Type::Prepare: return enterPrepare();
        case Type::Attack: return enterAttack();
        case Type::CoolDown:
        case Type::KnockedDown: return enterCooldown();
        case Type::Track: return enterTrack();
        case Type::WalkToMiddle: return enterWalkMid();
    }
}

void AiState::addCmd(int command, int ticks) {
    // The facing is applied when the step is planned, so a later turn does not change steps
    // already in the plan.
    plan_.push_back({RoleCommandUtil::transExternalCommand(command, ctrl_.role->isFaceLeft), ticks});
}

int AiState::needCommand() {
    // Every kind of plan has at least one step, so after this there is a step to read.
    if (isFinished()) enter();
    if (remaining_ == 0) {
        command_ = plan_[next_].cmd;
        // A step with 3 ticks sets this to 3 and is returned on three calls before the next one is
        // fetched.
        remaining_ = plan_[next_++].last;
    }
    --remaining_;
    return command_;
}

void AiState::wander(int ticks) {
    // For 50 ticks and a roll of 5, the 55 ticks become strolls of 20, 20 and 15, each in a
    // direction of its own. The lower limit of 1 keeps the plan from being empty when the roll
    // outweighs a short time.
    for (int left = std::max(1, ticks + roll(-kWanderSpread, kWanderSpread)); left > 0; left -= kLongestStroll) {
        addCmd(kStrolls[roll(0, std::size(kStrolls) - 1)], std::min(left, kLongestStroll));
    }
}

void AiState::enterPrepare() {
    wander(ctrl_.aiDesc()->prepareFrame);
}

void AiState::enterCooldown() {
    wander(ctrl_.aiDesc()->attackCooldown);
}

void AiState::enterAttack() {
    for (const AiDesc::Step& step : ctrl_.aiDesc()->attackVec) addCmd(step.cmd, step.last);
    if (plan_.empty()) addCmd(RoleCommand::Stand, 1);
}

void AiState::enterTrack() {
    const RoleEntity* target = ctrl_.target();
    // An attack that loses its target comes here. The monster stands for one tick, and the next
    // judgement sends it on to `CoolDown`.
    if (!target) return addCmd(RoleCommand::Stand, 1);

    Vec2 goal = target->position();
    goal.x += static_cast<float>(roll(-kAimSpreadX, kAimSpreadX));
    goal.y += static_cast<float>(roll(-kAimSpreadY, kAimSpreadY));
    if (const int kept = ctrl_.aiDesc()->maintainX; kept > 0) {
        // The monster stays on its own side of the target. With 200 to keep, one on the left aims
        // 200 to 209 to the left of it; if that lies too near the edge of the world, it aims as
        // far to the right instead. This replaces the random x from above, while the random y
        // remains.
        const int side = ctrl_.role->x < target->x ? -1 : 1;
        const auto offset = static_cast<float>(side * (kept + roll(0, kKeptDistanceSpread)));
        const BaseGame& world = *currentWorld();
        goal.x = target->x + offset;
        if (goal.x > world.getRightSide() - kEdgeMargin || goal.x < world.getLeftSide() + kEdgeMargin)
            goal.x = target->x - offset;
    }
    const int move = RoleCommandUtil::getMoveCommand(goal, ctrl_.role->position(), kMoveTolerance, kMoveTolerance);
    addCmd(move, roll(kShortestMove, kLongestMove));
}

void AiState::enterWalkMid() {
    // Taking the role's own y makes this a purely horizontal walk.
    const Vec2 middle{currentWorld()->backgroundLayer()->middleX, ctrl_.role->y};
    const int move = RoleCommandUtil::getMoveCommand(middle, ctrl_.role->position(), kMoveTolerance, kMoveTolerance);
    addCmd(move, roll(kShortestMove, kLongestMove));
}

bool AiState::isTooClose() const {
    const int kept = ctrl_.aiDesc()->maintainX;
    // With 200 to keep, the target is too close at less than 150. The gap stops the monster from
    // backing off at every small step of its target. There must be a target when this is called.
    return kept > 0 && std::abs(ctrl_.target()->x - ctrl_.role->x) < static_cast<float>(kept - kKeptDistanceSlack);
}

Type AiState::evalute() const {
    const RoleEntity* target = ctrl_.target();
    switch (type_) {
        case Type::Prepare:
            if (!isFinished()) return type_;
            return target ? Type::Track : Type::CoolDown;
        case Type::Attack: return evaluateAttack();
        // Without a target, `Track` leads straight back here, so the monster goes on strolling
        // until it finds one.
        case Type::CoolDown: return isFinished() ? Type::Track : type_;
        case Type::Track: {
            if (!target) return Type::CoolDown;
            const Vec2 apart = target->position() - ctrl_.role->position();
            const bool isInReach =
                std::abs(apart.x) < static_cast<float>(ctrl_.aiDesc()->attackDisX) && std::abs(apart.y) < kSameRow;
            // Returning the own type keeps the present plan, so the monster finishes its move
            // before it aims again.
            return isInReach && !isTooClose() ? Type::Attack : type_;
        }
        // The machine selects this state without entering it, and this toss leaves it within the
        // same tick. A monster that stays on the ground is tossed for again on each tick.
        case Type::KnockedDown: return roll(0, 1) == 0 ? Type::CoolDown : Type::Attack;
        case Type::WalkToMiddle: break;
    }
    return type_;
}

Type AiState::evaluateAttack() const {
    RoleEntity& monster = *ctrl_.role;
    const RoleEntity* target = ctrl_.target();
    if (!target) return Type::Track;
    // Only a boss presses a fallen enemy.
    if (target->state == RoleState::StrikeOnLand)
        return monster.getRoleType() == RoleType::Boss ? Type::Track : Type::CoolDown;
    // An attack starts within `attackDisX` but is given up only at `leaveAttackDisX`, a limit of
    // its own. A finished one also passes through `Track`, which checks the reach again.
    if (isFinished() || isTooClose() ||
        monster.getDistance(*target) >= static_cast<float>(ctrl_.aiDesc()->leaveAttackDisX))
        return Type::Track;
    // Judging also turns the monster towards its target, but not while it is busy, frozen or
    // pulled.
    if (!monster.isBusy && !monster.buff->isFrozen() && !monster.buff->isPulled())
        monster.isFaceLeft = target->x < monster.x;
    return Type::Attack;
}

AiMachine::AiMachine(const AiCtrl& ctrl)
    : ctrl_(ctrl),
      states_{{{Type::Prepare, ctrl},
               {Type::Attack, ctrl},
               {Type::CoolDown, ctrl},
               {Type::Track, ctrl},
               {Type::KnockedDown, ctrl},
               {Type::WalkToMiddle, ctrl}}} {}

void AiMachine::enterState(Type type) {
    current_ = &state(type);
    current_->enter();
}

int AiMachine::needCommand() {
    // This comes before the judgement, so that a fall interrupts whatever plan was running.
    if (ctrl_.role->state == RoleState::StrikeOnLand) current_ = &state(Type::KnockedDown);
    if (!ctrl_.role->getCanCarryOutCmd()) {
        // Entered again on each tick that the role cannot carry out commands, so the walk is
        // always aimed from where it now stands.
        enterState(Type::WalkToMiddle);
    } else if (!std::exchange(isActivated_, true)) {
        enterState(Type::Track);
    }
    if (isActivated_) {
        if (const Type next = current_->evalute(); next != current_->type()) enterState(next);
    }
    return current_->needCommand();
}

}  // namespace kx
