// The shared city: who stands in which, and the relay of their steps.
#pragma once

namespace server {

class Role;

/// Notes that the role's client shows city `scene` (-1 for none) and syncs it what the others there have done.
void showCity(Role& role, int scene);

}  // namespace server
