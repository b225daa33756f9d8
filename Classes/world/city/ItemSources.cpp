/*
 * Rates an item's missions by how near the role is to playing them and picks one to send it to.
 * areaOfMission resolves a mission to its area, accessTo compares that area with the role's
 * record, and bestSourceOf keeps the best rating.
 */
#include "world/city/ItemSources.h"

#include "core/player/RoleProfile.h"
#include "data/ItemTables.h"
#include "data/MissionTables.h"
#include "world/city/MapLayer.h"

namespace kx {
namespace {

constexpr int kHard = 1;
constexpr int kHardIsLocked = -1;

/// The best first.
enum class Access { Open, OutOfTries, Locked, InClosedCity };

Access accessTo(int missionId) {
    const AreaDesc* area = areaOfMission(missionId);
    if (!area) return Access::InClosedCity;
    const bool isStory = area->type == PveMode::Story;
    // The area was found through this same mission row, so the lookup cannot be null here.
    const bool isHard = PveDescLib::getPveDesc(missionId)->getDiffcult() == kHard;
    const ObjMission* record = currentRole().getObjMission(area->id, area->type);
    // A missing record, or a hard mission whose h is -1, falls through to the locked cases below.
    if (record && !(isHard && record->h == kHardIsLocked)) {
        return isStory || record->level != 0 ? Access::Open : Access::OutOfTries;
    }
    return isStory && !MapLayer::getForeElementIsOpen(area->city) ? Access::InClosedCity : Access::Locked;
}

}  // namespace

const AreaDesc* areaOfMission(int missionId) {
    const PveDesc* mission = missionId > 0 ? PveDescLib::getPveDesc(missionId) : nullptr;
    return mission ? AreaLib::getAreaDesc(mission->getAreaId()) : nullptr;
}

int bestSourceOf(const std::string& itemId) {
    int best = -1;
    const ItemDesc* item = ItemLib::getItemDesc(itemId);
    if (!item) return best;
    Access bestAccess = Access::Locked;
    // Going backwards with a strict comparison lets the last mission win a tie, except among
    // locked ones, where each earlier one replaces the later. Two locked missions {11, 12} give
    // 11; if 12 is open, it stays. InClosedCity ranks below the starting value and is never
    // picked.
    for (auto mission = item->searchId.rbegin(); mission != item->searchId.rend(); ++mission) {
        const Access access = accessTo(*mission);
        if (access < bestAccess || (access == Access::Locked && bestAccess == Access::Locked)) {
            best = *mission;
            bestAccess = access;
        }
    }
    return best;
}

}  // namespace kx
