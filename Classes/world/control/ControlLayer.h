// The input layer above a world. It drives nothing itself: the local role's controller reads it every tick.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

class Joystick;

class ControlLayer : public Layer {
public:
    /// Null until it has been added.
    Joystick* joystick() const { return joystick_; }
    /// Each component is -1, 0 or 1; both are 0 without a joystick.
    Vec2 direction() const;

protected:
    /// In the bottom-left corner.
    void addJoystick();

private:
    Joystick* joystick_ = nullptr;
};

/// The city has the joystick alone.
class CityControlLayer : public ControlLayer {
public:
    static CityControlLayer* create() { return make<CityControlLayer>(); }
    bool init() override;
};

}  // namespace kx
