// The poll every client makes each five seconds, and the chat lines that wait for it.
#pragma once

#include "server/World.h"

namespace server {

/// `line` is an element of the sync's "ay": {c, m, n, rd, sf}, with "i" on the marquee channels.
void deliverChat(Role& listener, const Json::Value& line);
/// To every role that is being played.
void broadcastChat(World& world, const Json::Value& line);

}  // namespace server
