// The battle a role is in. "PveEnter" branches on its "modeId"; "PveAccount" names no battle, so it branches on the
// mode given to beginBattle().
#pragma once

#include "server/Call.h"

namespace server {

/// Forgets any earlier battle and keeps `details` for the result.
void beginBattle(Role& role, int mode, const Json::Value& details);
const Json::Value& battleDetails(Role& role);
/// Call last, with the reply's data filled in: a client that repeats its result gets that data again and is not paid
/// twice.
void endBattle(Call& call);

}  // namespace server
