/*
 * Places the joystick above a world and passes on its direction, which is zero as long as there is
 * no stick.
 */
#include "world/control/ControlLayer.h"

#include "world/control/Joystick.h"

namespace kx {
namespace {

constexpr Vec2 kJoystickPlace{165, 165};

}  // namespace

Vec2 ControlLayer::direction() const {
    return joystick_ ? joystick_->getDirection() : Vec2{};
}

void ControlLayer::addJoystick() {
    joystick_ = addChildAt(Joystick::create(), kJoystickPlace);
    joystick_->Active();
}

bool CityControlLayer::init() {
    addJoystick();
    return true;
}

}  // namespace kx
