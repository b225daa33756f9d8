// A living figure for screens outside the world: it plays one animation, with its sounds and whatever it throws,
// stands for a while, and plays it again.
#pragma once

#include <vector>

#include "data/EntityDescribe.h"
#include "data/RoleState.h"
#include "engine/scene/Sprite.h"

namespace kx {

class ShowEntity;
class ShowSkillEntity;

enum class ShowKind { Role = 1, Npc = 3, Pet = 4 };

/// Its position is the ground between the figure's feet. It is dismantled for good when it leaves the stage.
class RoleShow : public Sprite {
public:
    /// `id` is a profession, an NPC or a pet's stage, and `variant` a suit. A figure that only stands needs no more
    /// than the reduced `loadMode`. An unknown figure gives an empty node, never null.
    static RoleShow* getRoleShow(int id, int variant = 0, int state = RoleState::Standing,
                                 int loadMode = kDetailReduced, ShowKind kind = ShowKind::Role);
    RoleShow();
    ~RoleShow() override;

    /// Presents another state from the next frame on.
    void setState(int state);
    /// Null for an unknown figure.
    const ShowEntity* showEntity() const { return showEntity_; }
    /// The objects in flight, or waiting to be.
    size_t skillCount() const { return skills_.size(); }
    /// Throws what that skill throws, and what the skills it spawns do.
    void eventDispatch(int skillId);

    void update(float elapsedSeconds) override;
    void onExit() override;

private:
    void initShow(int id, int variant, int state, int loadMode, ShowKind kind);
    void addSkill(int skillId, Vec2 offset, float delayTicks);
    void stepSkills(float dt);

    Ref<ShowEntity> showEntity_;
    std::vector<Ref<ShowSkillEntity>> skills_;
    /// The chain of skills being dispatched; a table may make it a ring.
    std::vector<int> dispatching_;
    float stepTime_ = 0;
};

}  // namespace kx
