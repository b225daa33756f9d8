// What follows every successful claim.
#pragma once

#include "core/player/RoleProfile.h"
#include "engine/base/Notifications.h"

namespace kx {

/// Has the HUD show what the last reply brought, if it brought anything.
inline void raiseGainTip() {
    RoleProfile& role = currentRole();
    role.showGainTip = true;
    if (!role.newItems.empty()) postNotification("showTip");
}

}  // namespace kx
