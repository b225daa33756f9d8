// What the fate screens work out without drawing: the replies' change lists, set counts and what may be fed.
#pragma once

#include <json/forwards.h>

#include <vector>

#include "core/player/RoleRecords.h"

namespace kx {

struct CoverSetDesc;
using FateCells = std::vector<ObjFatePackCell>;

constexpr int kFatesPerPage = 16;

/// The "type" of a request that picks up, sells or consumes.
namespace FateScope {
enum : int { One = 0, All = 1 };
}

/// Applies "tempBagChange" and closes the gaps up, as the server does. Returns the indexes that were emptied.
std::vector<int> applyTempBagChange(FateCells& bag, const Json::Value& data);
/// Applies "jewelChange" to the role's sockets.
void applyJewelChange(const Json::Value& data);
/// Takes the lock flags of "jewelBagChange", for cells that still hold the fate named.
void applyLockChange(FateCells& bag, const Json::Value& data);

/// Null unless there is such a cell and it holds a fate.
const ObjFatePackCell* fateAt(const FateCells& cells, int index);
int wornCount(const CoverSetDesc& set, const FateCells& sockets);

enum class Appetite { NoFate, Sated, Hungry };
Appetite appetiteOf(const FateCells& sockets, int socket);

enum class PageFodder { None, AllLocked, Some };
PageFodder fodderOnPage(const FateCells& bag, int page);

}  // namespace kx
