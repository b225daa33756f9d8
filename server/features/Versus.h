// The fight of the arena or the ladder that a role is in. "ArenaAccount" ends both, so it branches on the kind.
#pragma once

#include "server/Call.h"

namespace server {

enum VersusKind { kArenaFight = 1, kLadderFight = 2 };
constexpr int kLadderModule = 37;
constexpr auto kLadderPoints = "lad";

void beginVersus(Role& role, VersusKind kind, const Role& opponent);
/// The opponent that the result names; refuses any other than the one who was fought.
Role& versusOpponent(Call& call);
/// Call last: a client that repeats its result gets the same data again and is not paid twice.
void endVersus(Call& call);

/// Appends a line to a history, and drops the oldest of a long one.
void addToHistory(Json::Value& history, const Json::Value& line);
/// A player as the boards and the arena list one.
Json::Value boardEntry(const Role& role);
/// Answers with the entries from "start" to "end" of a board whose best place has the number `firstPlace`.
void answerWithPage(Call& call, const Json::Value& entries, int firstPlace);

/// How many roles have more ladder points than `role`, by the boards' index.
int rolesAheadOnLadder(const Role& role);
/// The ids of the `count` roles on the ladder whose points are nearest the role's, nearest first, leaving out the
/// role and `excluded`.
std::vector<int> ladderNeighbours(const Role& role, int excluded, int count);

}  // namespace server
