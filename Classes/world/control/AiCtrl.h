// The minds of monsters and traps, as a row of the AI table sets them up.
#pragma once

#include <vector>

#include "world/control/AiMachine.h"
#include "world/control/BaseCtrl.h"

namespace kx {

struct AiDesc;

/// What both share: skills that come due at intervals, and commands that come with the loss of health.
/// Without its row it only stands.
class TableAiCtrl : public BaseCtrl {
public:
    explicit TableAiCtrl(int aiId);

    const AiDesc* aiDesc() const { return aiDesc_; }

    /// What the role is to do when its present action ends.
    int pmCmd = RoleCommand::None;

protected:
    size_t skillCount() const { return lastCast_.size(); }
    bool isDue(size_t skill) const;
    /// Starts the skill's interval again and gives its command.
    int cast(size_t skill);
    /// The command for the role's state at its present health; `None` when there is none.
    int phaseCommand() const;

private:
    const AiDesc* aiDesc_;
    std::vector<int> lastCast_;
};

class AiCtrl : public TableAiCtrl {
public:
    static AiCtrl* createWithId(int aiId) { return make<AiCtrl>(aiId); }
    explicit AiCtrl(int aiId) : TableAiCtrl(aiId), machine_(*this) {}

    int needCommand() override;

    /// Whom it hunts during this tick, if anybody.
    const RoleEntity* target() const { return target_; }

private:
    void initTarget();
    void faceDistantTarget();
    bool isInReach(size_t skill) const;

    AiMachine machine_;
    const RoleEntity* target_ = nullptr;
};

class TrapAiCtrl : public TableAiCtrl {
public:
    static TrapAiCtrl* createWithId(int aiId) { return make<TrapAiCtrl>(aiId); }
    using TableAiCtrl::TableAiCtrl;

    int needCommand() override;
};

}  // namespace kx
