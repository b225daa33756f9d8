// Everything that the city and its navigation ask of the screens above them. Without a city nothing opens.
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace kx {

class CityRoleEntity;
enum class PveMode;

namespace CityScreens {

/// The notice board, once a run, and the screen that was left for a battle.
void openOnArrival();
/// The HUD's banner.
void showAutoWalk(bool walking);
/// Marks the HUD when the publisher's support has written.
void checkSupportNews();

/// `missionId` is the one to preselect, or -1.
void openMissions(PveMode mode, int missionId);
/// With a city of 0 or more, the map sets off for it at once.
void openWorldMap(int cityId);
/// These two stay shut while the guide is talking.
void openTaskList(int npcId);
void openHandIn(int npcId, int taskId);
/// Beside the finger that touched the player, where a second tap cannot press its buttons.
void openPlayerMenu(const CityRoleEntity& player, Vec2 finger);

void openArena();
void openBackpack();
/// The window in which a task with this goal is done; other goals have none.
void openGrowth(std::string_view goal);

}  // namespace CityScreens
}  // namespace kx
