// What the guides ask of the role's belongings: whether a lesson can be given, and on which thing.
#pragma once

#include <optional>
#include <string>

namespace kx {

/// How often the server is told to skip the guide; 0 when the lesson can be given. Only feeding equipment has two
/// reasons, and reports each.
int reasonsToSkip(int guide);

enum class BagThing { Equipment = 1, MagicStone, Gift };

struct BagCell {
    int index = 0;  ///< Within its tab, over all pages.
    std::string itemId;
};

/// The first thing of that kind in the bag.
std::optional<BagCell> GetBackPackIndex(BagThing thing);
/// The body position, from 0, of the worn piece of the best quality.
std::optional<int> GetPosBodyEquipIndex();
/// The first stone socket, from 1, that is empty and whose stone the bag does not hold.
std::optional<int> getMissingStoneSocket();
/// The row of the first card not yet worn, in the list that this slot opens.
std::optional<int> getCardListIcon(int type, int slot);

}  // namespace kx
