// When an activity's reward can be claimed.
#pragma once

namespace kx {

class RoleProfile;
struct ActivityDesc;

/// `step` is how much of it the role has claimed.
bool isActivityDue(const ActivityDesc& activity, int step, const RoleProfile& role);

}  // namespace kx
