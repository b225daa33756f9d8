// What the bag's screens decide without a screen: the buttons of an item, the places in the grid, and which stones fit.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace kx {

class RoleProfile;
struct ItemDesc;
struct MagicStoneDescribe;

struct BoardButtons {
    bool sell = false;
    bool getPath = false;
    bool useAll = false;
    bool use = false;

    bool operator==(const BoardButtons&) const = default;
};

/// What an item of this type offers; nothing for a type that the board does not know.
BoardButtons buttonsOfType(std::string_view type);
/// Takes away what the item's own flags forbid.
BoardButtons allowedButtons(BoardButtons wanted, const ItemDesc& item);

constexpr int kBagSlotsPerPage = 20;
constexpr Size kBagPageSize{445, 356};

/// An empty bag still has a page.
int bagPageCount(int entries);
/// The middle of the entry's slot on its page.
Vec2 bagSlotCentre(int index);

/// The stone in body slot 0 to 7; empty for none, and for a slot that the role's list lacks.
std::string inlaidStone(const RoleProfile& role, int slot);
/// Of the role's rank, and its slot is free. The role's level is not looked at.
bool stoneFits(const RoleProfile& role, const MagicStoneDescribe& stone);

enum class StoneAction { None, InlayAll, Advance };

/// What the role can do next with its body slots and the stones in its bag.
StoneAction nextStoneAction(const RoleProfile& role);

}  // namespace kx
