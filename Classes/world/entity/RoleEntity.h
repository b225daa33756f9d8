// An entity that walks, strikes, is struck and dies: the base of players, monsters, traps and city roles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/battle/LootPool.h"
#include "world/entity/BaseEntity.h"

namespace kx {

class Buff;
class BuffFactory;
class PropInterface;
struct CombatantDescribe;
struct PropertyStruct;

class RoleEntity : public BaseEntity {
public:
    RoleEntity();
    ~RoleEntity() override;

    /// `loadMode` is the detail its animations are loaded at. False, with nothing made, for an unknown role.
    bool initRole(int descId, int variant, int roleLevel, Vec2 place, bool faceLeft, Camp side, BaseCtrl* controller,
                  int loadMode, int initialState);

    int generateCommand() override;
    int adjustCommand(int command) override;
    void processCommand(int command) override;
    void RefreshBuff(float dt) override;
    void removeCmdRefuse(bool keep) override;
    void attackEffect(int count, bool hit, const SkillDescribe& skill) override;
    bool getSuperArmor() const override;
    void destroy() override;

    const CombatantDescribe* getRoleDesc() const;
    /// Without buffs; all zero for a role without a property.
    const PropertyStruct& baseStats() const;
    int maxHp() const;
    /// Per tick, with buffs.
    Vec2 moveSpeed() const;
    /// The title shown above its head; 0 for none.
    virtual int getTitle() const { return 0; }

    int getHp() const { return hp; }
    /// Kills at 0. Does nothing to a dead or invincible role. Returns the hit points it has now.
    int setHp(int value);
    /// Hit points on top of its own, which may exceed the maximum and are lost first.
    void setBuffHp(int value);
    /// `fromRight` tells that the hitter faces right, so that is where the blow sends the role.
    virtual void attacked(int damage, bool fromRight, const SkillDescribe& skill);
    /// Starts to die, falling in `direction`: 1 right, -1 left, 0 backwards.
    virtual void goDie(int direction);
    void forceToGround() { isForcedToGround = true; }

    /// Draws every enemy within `range` towards `centre`.
    void attractMonster(int time, Vec2 centre, int range);
    /// Knocks every enemy away.
    void resLiveFly();
    /// Lets its loot fall.
    void pickUp(bool onGround);

    int roleId = 0;
    int level = 0;
    std::string name;
    /// The role of the player at this device.
    bool isLocal = false;

    /// `baseHp` + `buffHp`.
    int hp = 0;
    int baseHp = 0;
    int buffHp = 0;
    bool hasBuffHp = false;
    /// It has begun to die.
    bool isDead = false;
    /// A monster hunts only once it has been hit or an enemy has come near.
    bool isAggro = false;

    Ref<PropInterface> property;
    std::unique_ptr<Buff> buff;
    std::unique_ptr<BuffFactory> buffFactory;
    /// The monster buffs it was placed with.
    std::vector<std::string> buffIds;
    std::vector<Loot> drops;

    /// A command of its own, which takes the place of the controller's next one.
    int pendingCmd = RoleCommand::None;
    /// The next step of the normal attack.
    int comboIndex = 0;
    int comboHits = 0;
    int lastHitFrame = 0;

    float flyVz = 0;
    float flyVx = 0;
    /// Hits no longer keep it in the air.
    bool isForcedToGround = false;
    int airHits = 0;

protected:
    /// Sets `property`, for a role that has one.
    virtual void initProperty() {}
    virtual void initRender();
    /// The common end of setting up: the property, the render, the hit points and the buff.
    void finishInit(BaseCtrl* controller);

    /// What the controller wants this tick.
    virtual int rawCommand();
    virtual void onHpChanged(int /*oldHp*/) {}
    /// Carries out the revive command.
    virtual void BeRebornLive() {}

    /// Stunned or frozen. A stunned role is also put into its injured pose.
    bool isHeldByBuff();
    /// Stands still and begins an action that lasts until its animation ends.
    void startAction(int actionState);
    void stop() { moveDx = moveDy = 0; }
    /// Ends every flight, slide and shake, and shakes no more from then on.
    void steady();

    int moveDx = 0;
    int moveDy = 0;

private:
    int handleCMD(int command) const;
    void attack();
    void moveCtrl();
    void flyCtrl();
    void hitCtrl();
    void countAirHit();
    void launch(float direction, const SkillDescribe& skill);
    void knockIntoAir(float upSpeed, float sideSpeed);
    bool applyHp(int value);
    bool isAirborne() const { return z != 0 || flyVz != 0; }

    int lastAttackEndFrame = 0;
    /// When attack was last pressed during a normal attack.
    int attackPressFrame = 0;
    float hitVx = 0;
    float hitDecel = 0;
    float shakeOffset = 0;
    float shakeBack;
    float shakeFront;
};

/// Null for an entity of another kind.
inline RoleEntity* asRole(BaseEntity* entity) {
    return entity && entity->isTargetable == EntityKind::Role ? static_cast<RoleEntity*>(entity) : nullptr;
}

}  // namespace kx
