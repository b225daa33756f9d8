// Touching a node that one knows by name, as the keyboard and the journeys do.
#pragma once

#include "engine/shell/Runtime.h"

namespace desktop {

/// Sends a finger's change through the runtime, at a point in world space.
void touchAt(kx::Runtime::Finger change, int finger, kx::Vec2 world);

/// Puts the finger down on `target` and gives null. When something else takes the touch instead, the touch is
/// cancelled and that node is given.
kx::Node* pressUnlessCovered(kx::Node& target, int finger, kx::Vec2 world);

}  // namespace desktop
