// The rules of the role's ten card slots, as the screens read them.
#pragma once

#include <string>

namespace kx {

constexpr int kEmptyCardSlot = 0;
constexpr int kShutCardSlot = -1;

/// The `CardType` that a slot takes.
int slotKind(int slot);
/// The index of the card worn there, or one of the two above. A card that the role does not own leaves it empty.
int slotEntry(int slot);
bool isSlotShut(int slot);
/// Whether the role owns a card that could go there: one of a group that no slot of the kind holds yet.
bool hasCardForSlot(int slot);

/// What opens a shut slot, in two parts that stand side by side. Both are empty when the tables ask for nothing.
struct SlotCondition {
    std::string amount;
    std::string words;
    /// The words go on from the amount with no space, as a level's do: "4" "th level to unlock".
    bool runsOn = false;
};
SlotCondition slotCondition(int slot);

}  // namespace kx
