// A pick-up left by the fallen: it flies out in a short arc, lands, and waits for the player to walk over it.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "world/battle/LootPool.h"

namespace kx {

class RoleEntity;
class Sprite;

class Drop : public Object {
public:
    enum class State { OnGround = 0, Flying = 1, Collected = 3 };

    /// Its picture goes onto the role layer, where `source` stands.
    static Drop* create(Loot loot, const RoleEntity& source, bool onGround) {
        return make<Drop>(loot, source, onGround);
    }
    Drop(Loot loot, const RoleEntity& source, bool onGround);

    void onTick(float dt);
    /// Gives it to the local player, wherever that stands.
    void pickUp();

    State state() const { return state_; }
    Vec2 position() const { return position_; }

private:
    /// Whether the local player stands on it.
    bool getRectWithMyRole() const;
    void fly();

    Loot loot_;
    State state_;
    Ref<Sprite> sprite_;
    Ref<Sprite> shadow_;
    Vec2 origin_;
    Vec2 offset_;
    Vec2 position_;
    /// Where the ground is, from the origin's y.
    float groundOffset_ = 0;
    int speedUp_ = 0;
    int speedX_ = 0;
    bool isFalling_ = false;
};

}  // namespace kx
