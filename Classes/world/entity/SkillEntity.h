// What a skill throws or conjures: it may form, then flies or lingers for a time, and may burst.
#pragma once

#include "world/entity/BaseEntity.h"

namespace kx {

class RoleEntity;

class SkillEntity : public BaseEntity {
public:
    /// A `flyCount` that never runs out.
    static constexpr int kEndless = -1;

    static SkillEntity* create() { return make<SkillEntity>(); }
    SkillEntity() { isTargetable = EntityKind::Skill; }
    /// It waits `delayTicks` before it begins. False, with nothing made, for an unknown skill.
    bool initSkill(BaseEntity* caster, int skillId, Vec2 place, bool faceLeft, Camp side, int delayTicks,
                   bool canFlyOut, int slot);

    void onTick(float dt) override;
    int generateCommand() override;
    void processCommand(int command) override;
    void removeCmdRefuse(bool keep) override;
    void attackEffect(int count, bool hit, const SkillDescribe& skill) override;
    float getApproximateX(float wanted) override;
    float getApproximateY(float wanted) override;
    RoleType getRoleType() const override { return RoleType::Skill; }
    void destroy() override;

    const SkillDescribe* getSkillDesc() const;
    /// Ticks or cycles of the animation, as the skill counts its flight.
    void setflyCount(int count) { flyCount_ = count; }
    /// The object is shown when that entity is, and ends with it.
    void setFollowEntity(BaseEntity* entity) { followEntity = entity; }

    /// The caster, which may be another skill object.
    Ref<BaseEntity> owner;
    Ref<BaseEntity> followEntity;
    /// It rides on the followed entity, at `attachHeight` of that one's body.
    bool isAttached = false;
    float attachHeight = 0;
    /// Added to the damage of its hits when positive.
    int hitValue = -1;

protected:
    virtual void initRender();

private:
    enum Command { Fly, Burst, End };

    void burst();

    int delay_ = 0;
    int flyCount_ = 0;
    bool noClamp_ = false;
};

/// The role behind an entity: itself, or the caster at the end of a chain of skill objects. Null when the chain is
/// broken.
RoleEntity* owningRole(BaseEntity* entity);

}  // namespace kx
