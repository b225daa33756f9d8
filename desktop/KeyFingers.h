// A mouse is one finger and a battle needs two, so keys stand for fingers on the joystick and the battle buttons.
#pragma once

#include <SDL_scancode.h>

#include <map>
#include <set>

#include "engine/scene/Node.h"

namespace desktop {

/// Keys go by their place on the keyboard, whatever its layout. A control that is hidden or covered is not pressed.
class KeyFingers {
public:
    void press(SDL_Scancode key);
    void release(SDL_Scancode key);
    /// Steers the joystick by the direction keys that are held. Call it before every frame.
    void update();

private:
    kx::Vec2 heldDirection() const;

    std::set<SDL_Scancode> held_;
    std::map<SDL_Scancode, kx::Vec2> pressedAt_;
    kx::WeakRef<kx::Node> joystick_;  // The one last tried, whether or not it took the finger.
    kx::Vec2 direction_;
    kx::Vec2 stickCentre_;
    bool steering_ = false;
};

}  // namespace desktop
