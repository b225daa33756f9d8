// A monster's moods. Each plans a short list of commands, and is judged anew every tick.
#pragma once

#include <array>
#include <vector>

#include "data/MonsterTables.h"
#include "data/RoleCommand.h"

namespace kx {

class AiCtrl;

class AiState {
public:
    enum class Type { Prepare = 1, Attack, CoolDown, Track, KnockedDown, WalkToMiddle };

    AiState(Type type, const AiCtrl& ctrl);

    Type type() const { return type_; }
    /// Throws the plan away and makes a new one.
    void enter();
    /// The plan's next command; when it has run out there is a new one.
    int needCommand();
    /// The state that the monster should be in now.
    Type evalute() const;

private:
    void addCmd(int command, int ticks);
    void enterPrepare();
    void enterCooldown();
    void enterAttack();
    void enterTrack();
    void enterWalkMid();
    /// Strolls at random for about that long.
    void wander(int ticks);
    Type evaluateAttack() const;
    bool isTooClose() const;
    bool isFinished() const { return remaining_ == 0 && next_ == plan_.size(); }

    Type type_;
    const AiCtrl& ctrl_;
    std::vector<AiDesc::Step> plan_;
    size_t next_ = 0;
    int command_ = RoleCommand::None;
    int remaining_ = 0;
};

class AiMachine {
public:
    explicit AiMachine(const AiCtrl& ctrl);

    int needCommand();
    AiState::Type currentType() const { return current_->type(); }

private:
    AiState& state(AiState::Type type) { return states_[static_cast<size_t>(type) - 1]; }
    void enterState(AiState::Type type);

    const AiCtrl& ctrl_;
    std::array<AiState, 6> states_;
    AiState* current_ = &states_.front();
    /// It has reached the walkable strip.
    bool isActivated_ = false;
};

}  // namespace kx
