// The player's hands. Every touch goes through the real dispatch, at the target's place on screen.
#pragma once

#include "tests/driver/client/Target.h"

namespace drive {

/// Waits for the target to be visible and at rest, then puts a finger on it; fails when something covers it.
void press(const Target& target, int finger = 1);
/// Slides a finger that is down.
void slide(kx::Vec2 to, double seconds, int finger = 1);
void lift(int finger = 1);
kx::Vec2 placeOf(int finger);

/// Presses and lifts, and lets the reply to any request it causes arrive.
void tap(const Target& target, int finger = 1);

}  // namespace drive
