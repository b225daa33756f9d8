// The actors of a `RoleShow`. They need no world, and their figures stand in the node they are given.
#pragma once

#include "world/entity/RoleEntity.h"
#include "world/entity/SkillEntity.h"
#include "world/render/RoleShow.h"

namespace kx {

class ShowEntity : public RoleEntity {
public:
    /// How many times the standing animation plays between two presentations.
    static constexpr int kPauseCycles = 3;

    /// False, with nothing made, for an unknown figure.
    bool initShow(Node* parent, ShowKind kind, int id, int variant, int loadMode, int showState);
    void setState(int showState);

    int generateCommand() override { return RoleCommand::None; }
    void processCommand(int command) override;
    void removeCmdRefuse(bool keep) override;
    float getApproximateX(float wanted) override;
    float getApproximateY(float wanted) override { return wanted; }

private:
    void playStateSound() const;

    int showState_ = RoleState::Standing;
    int pauseLeft_ = kPauseCycles;
    bool playSound_ = false;
};

class ShowSkillEntity : public SkillEntity {
public:
    /// False, with nothing made, for an unknown skill.
    bool initSkillShow(Node* parent, BaseEntity* caster, int skillId, Vec2 place, bool faceLeft, int delayTicks);

    float getApproximateX(float wanted) override;
    float getApproximateY(float wanted) override { return wanted; }

private:
    void initRender() override;

    Node* parent_ = nullptr;
};

}  // namespace kx
