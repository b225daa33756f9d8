// News that waits for a role's answer, shown as bubbles in its city.
#pragma once

#include "server/World.h"

namespace server {

enum class NewsKind { RoomInvitation = 1, FriendRequest = 2 };

/// Lists it in the reader's record and pushes it, unless the same news is listed already, the list is full or holds the
/// sender's share. `subject` is the news's "m": the room of an invitation. Opening a friend request only takes it off
/// the list; the answer is an action of its own.
void sendNews(Role& reader, NewsKind kind, const Role& sender, int subject = 0);

}  // namespace server
