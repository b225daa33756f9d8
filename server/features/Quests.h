// The main chain of quests and the side quests.
#pragma once

#include "server/Role.h"

namespace server {

/// A task's "s" when it is not a count of steps done.
enum TaskState { kTaskOffered = -1, kTaskNeedsLevel = -2, kTaskFinished = -3 };

/// The state that `event` takes a task to, `quest` being its row of the quest table.
int stateAfter(int state, const Json::Value& quest, const Event& event);

bool hasCompletedQuest(Role& role, int id);
/// Accepted, or completed already.
bool hasStartedQuest(Role& role, int id);

/// For fixtures: completes, unpaid, every main quest but the last, and finishes one side quest.
void skipToLastQuest(Role& role);

}  // namespace server
