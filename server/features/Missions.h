// Story, trial and seal missions: which are open, what they cost and what they pay.
#pragma once

#include "server/Economy.h"

namespace server {

/// The "type" of an area.
enum MissionMode { kStoryMode = 1, kTrialMode = 3, kSealMode = 4 };

/// One run of a mission.
struct Mission {
    const Json::Value& area;  ///< Its row of the area table.
    bool hard = false;

    int levelId() const { return area["id"].asInt() * 10 + (hard ? 1 : 0); }
};

/// The stars a role has earned; 0 before the first win.
int starsOf(const Role& role, const Mission& mission);
bool hasPassedLevel(const Role& role, int levelId);

/// Takes the stamina and, outside the story, one of the day's tries. Refuses a mission that is not open.
void payForMission(Role& role, const Mission& mission);
Amounts rollDrops(Role& role, const Mission& mission);
/// Grants the mission's pay and `drops`, announces the win, and returns one element of "addItemData".
Json::Value winMission(Role& role, const Mission& mission, Amounts drops);

/// For fixtures: three stars on every normal mission.
void passEveryMission(Role& role);

}  // namespace server
