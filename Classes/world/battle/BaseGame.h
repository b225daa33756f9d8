// A world: the entities that its scene advances in fixed ticks, in front of a background.
#pragma once

#include <vector>

#include "world/battle/GameType.h"
#include "world/entity/RoleEntity.h"

namespace kx {

class BackgroundEntity;
class BackgroundLayer;
class BaseRoleScene;
class Node;
class PlayerEntity;
class XMoveLayer;
struct BackgroundDescribe;

/// Nobody stands closer than this to a side of the world.
constexpr float kEdgeMargin = 200;

class BaseGame : public Object {
public:
    /// 0 to 1: the share of its figures whose sheets have loaded.
    virtual float loadProgress() const;
    virtual void onTick(float dt);
    virtual BattleType getBattleType() const { return BattleType::None; }
    /// Its scene has come on stage, and is going off. Both may come before the world was entered.
    virtual void onShow();
    virtual void onHide();
    /// Destroys everything in the world and unloads its figures.
    virtual void leave();

    virtual float getLeftSide() const { return 0; }
    virtual float getRightSide() const;
    /// The nearest place on the walkable ground, which stretches to wherever the view still is.
    float getApproximateX(float x) const;
    float getApproximateY(float y) const;
    /// The world's x at the left edge of the screen.
    float cameraLeft() const;

    /// Ticks since the world was entered.
    int frame() const { return frame_; }
    bool isShown() const { return isShown_; }
    /// Of the player's own fighter.
    Camp myCamp() const { return myCamp_; }
    int bgId() const { return bgId_; }

    /// The entity the player controls. The world never removes it.
    RoleEntity* localRole() const { return localRole_; }
    const std::vector<Ref<BaseEntity>>& entities() const { return entities_; }
    /// The heroes among those entities.
    const std::vector<PlayerEntity*>& players() const { return players_; }
    /// The entity joins the others at the next tick.
    void addEntity(BaseEntity* entity) { pending_.emplace_back(entity); }
    /// Calls `visit(RoleEntity&)` for every role that `self` would seek out, dead or hidden ones included.
    template <class Visitor>
    void forEachEnemyOf(const BaseEntity& self, Visitor visit) const {
        for (BaseEntity* entity : entities_) {
            if (RoleEntity* role = asRole(entity); role && isEnemyCamp(self.camp, role->camp)) visit(*role);
        }
    }

    // The layers are there from the entering to the leaving.
    static BaseRoleScene* scene();
    XMoveLayer* gameLayer() const { return gameLayer_; }
    Node* roleLayer() const;
    BackgroundLayer* backgroundLayer() const;
    BackgroundEntity* background() const { return background_; }
    /// Adds it to the scrolling layer; null is ignored.
    void addEffect(Node* effect, int z);

    /// A duel waits for the server's echo of the local player's command.
    bool isWaiting = false;

protected:
    /// Finds the background's row; false when there is none.
    bool setBackground(int id);
    /// The first step of entering: takes the scene's layers and puts up the background.
    void enterWorld();
    const BackgroundDescribe& backgroundDesc() const { return *backgroundDesc_; }
    bool hasEntityOf(Camp camp) const;

    // The steps of a tick.
    void admitPending();
    void tickEntities(float dt);

    int frame_ = 0;
    Camp myCamp_ = Camp::None;
    RoleEntity* localRole_ = nullptr;

private:
    void removeDead();

    std::vector<Ref<BaseEntity>> entities_;
    std::vector<Ref<BaseEntity>> pending_;
    std::vector<PlayerEntity*> players_;
    int bgId_ = 0;
    const BackgroundDescribe* backgroundDesc_ = nullptr;
    Ref<BackgroundEntity> background_;
    Ref<XMoveLayer> gameLayer_;
    bool isShown_ = false;
};

/// The world that `BattleManager` holds; null when there is none.
BaseGame* currentWorld();

}  // namespace kx
