// Which mission a player is best sent to for an item.
#pragma once

#include <string>

namespace kx {

struct AreaDesc;

/// Null for an unknown mission.
const AreaDesc* areaOfMission(int missionId);

/// The last of the item's missions that can be played now; failing that, the last that is out of tries; failing that,
/// the first that is still locked in an open city. -1 when there is none.
int bestSourceOf(const std::string& itemId);

}  // namespace kx
