// A client's HTTP traffic: sent to this run's own server, written into the journal, and finished between frames.
#pragma once

#include <string>

namespace drive {

/// Notes "sent ACTION JSON" and "reply ACTION CODE BODY". Whatever the pack sends to 127.0.0.1 goes to `address`.
void watchNetwork(const std::string& address);
/// Holds the reply to the next such request back for that many seconds of play.
void delayReply(const std::string& action, float seconds);
/// Waits, in real time, until no other thread has anything left to do.
void settle();

}  // namespace drive
