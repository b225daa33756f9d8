// What opens as a role grows: the modules of the HUD and the card slots.
#pragma once

namespace server {

class Role;

void openEveryModule(Role& role);

}  // namespace server
