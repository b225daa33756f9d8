// The scenery of survival: a row of flames before the ground and one behind it, and a pillar that bursts now and then.
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace kx {

class EffectAnim;
class Node;
class XMoveLayer;

class FireRing : public Object {
public:
    /// Lights the flames, `width` wide around `middleX`. `groundTop` is the highest row that can be walked on.
    static FireRing* create(XMoveLayer& world, float middleX, float width, float groundTop) {
        return make<FireRing>(world, middleX, width, groundTop);
    }
    FireRing(XMoveLayer& world, float middleX, float width, float groundTop);
    ~FireRing() override;

    /// Called from the end of the countdown on.
    void onTick();

private:
    enum class Pillar { Starting, Idle, Bursting };

    void showPillar(Pillar state, std::string_view effect);
    /// The pillar settles into its idle flame.
    void toTemsBlastHandle() { showPillar(Pillar::Idle, "scmoef2_2"); }

    Ref<Node> backdrop_;
    Ref<EffectAnim> pillar_;
    Vec2 pillarFoot_;
    Pillar state_ = Pillar::Starting;
    int ticksToBurst_ = 0;
};

}  // namespace kx
