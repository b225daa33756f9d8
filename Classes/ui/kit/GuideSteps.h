// How a screen serves the new-player guide: it knows the steps that lead through it, and reports what the player did.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "core/player/RoleProfile.h"
#include "engine/base/Notifications.h"

namespace kx {

/// Whether the guide on screen is one of these.
inline bool inGuideStep(std::initializer_list<int> steps) {
    return std::ranges::find(steps, currentRole().guideIndex) != steps.end();
}

/// Moves the guide on by one sub-step when it is one of these.
inline void passGuideStep(std::initializer_list<int> steps) {
    if (inGuideStep(steps)) postNotification("TouchPass");
}

}  // namespace kx
