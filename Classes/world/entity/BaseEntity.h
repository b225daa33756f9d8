// An actor of the world. Each tick a command is proposed, filtered and carried out, and then its render steps the
// animation. The rules of a fight read and write an entity's state freely, so that state is public.
#pragma once

#include "data/RoleCommand.h"
#include "data/RoleState.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "world/entity/Camp.h"

namespace kx {

class BaseCtrl;
class BaseRender;
class EntityDescribe;
struct RoleDescribe;
struct SkillDescribe;

/// Only a `Role` can be aimed at or hit.
enum class EntityKind { Plain = 0, Role = 1, Skill = 2, Npc = 3, Pet = 4 };

/// `skillIndex` of an entity that performs no card's skill.
constexpr int kNoSkillSlot = -1;

/// The drawing order of a row of the ground: the further up the screen, the further back.
constexpr int depthOfRow(float y) {
    return 10000 - static_cast<int>(y * 10);
}

class BaseEntity : public Object {
public:
    /// Does nothing while the entity's sheets are still loading.
    virtual void onTick(float dt);
    virtual int generateCommand() { return RoleCommand::None; }
    virtual int adjustCommand(int command) { return command; }
    virtual void processCommand(int /*command*/) {}
    virtual void RefreshBuff(float /*dt*/) {}
    /// The state's animation has ended or, with `keep`, the entity has landed in the middle of it.
    virtual void removeCmdRefuse(bool /*keep*/) {}

    /// Its skill has struck `count` roles; `hit` is false when one of its skill objects did so.
    virtual void attackEffect(int count, bool hit, const SkillDescribe& skill);
    virtual bool getSuperArmor() const { return superArmor; }
    /// Sideways boxes: x is the world's, y is the height above the ground.
    Rect getAttackRect() const;
    Rect getBodyRect() const;

    /// The nearest place where the entity may stand.
    virtual float getApproximateX(float wanted);
    virtual float getApproximateY(float wanted);
    bool getCanCarryOutCmd() const { return hasEnteredArea; }

    virtual RoleType getRoleType() const { return RoleType::Plain; }
    /// The world's frame counter; 0 without a world.
    static int getFrame();
    virtual int getDepth() const { return depthOfRow(y); }
    /// Along the two axes of the ground, added up.
    float getDistance(const BaseEntity& other) const { return std::abs(other.x - x) + std::abs(other.y - y); }

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 ground) { x = ground.x, y = ground.y; }
    /// 1 to the right, -1 to the left.
    float facing() const { return isFaceLeft ? -1.0f : 1.0f; }
    /// Where effects and numbers appear.
    Vec2 bodyCentre() const;

    void onShow();
    void onHide();
    /// Lets go of the controller, the render and the description. The object may live on, as a skill's owner.
    virtual void destroy();

    EntityKind isTargetable = EntityKind::Plain;
    Camp camp = Camp::None;
    Ref<BaseCtrl> ctrl;
    Ref<BaseRender> render;
    const EntityDescribe* desc = nullptr;
    /// What a player turns into in a rage.
    const RoleDescribe* transformDesc = nullptr;
    /// The suit.
    int animVariant = 0;

    /// To the right, into the screen, and above the ground.
    float x = 0;
    float y = 0;
    float z = 0;
    bool isFaceLeft = false;
    int state = RoleState::None;

    /// The world removes an entity that is not alive. A role stays alive until it has finished dying.
    bool isAlive = true;
    bool isShown = false;
    /// An action is running.
    bool isBusy = false;
    bool canAct = true;
    /// Hits do not interrupt the running action.
    bool superArmor = false;
    bool isInvincible = false;
    /// Ticks of hit stop. A negative count begins after the next step of the animation.
    int hitRecover = 0;
    /// The card slot of the running action.
    int skillIndex = kNoSkillSlot;
    /// Its skill has darkened the screen until its animation ends.
    bool isBlackScreen = false;
    /// In survival, monsters come from outside the walkable strip and are held in it only once they have reached it.
    bool hasEnteredArea = false;

protected:
    /// Binds a new render to this entity.
    void setRender(BaseRender* newRender);
};

}  // namespace kx
