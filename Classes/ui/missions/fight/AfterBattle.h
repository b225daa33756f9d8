// Where the result screens lead.
#pragma once

namespace kx {

/// Leaves the battle for where its mission was chosen: the trials' or the seals' scene, with that level selected
/// unless it is -1, or else the city.
void returnFromMission(int selectedLevel = -1);
/// Starts a level that the server has let the role enter, with no helper.
void enterMissionAlone(int levelId);

}  // namespace kx
