/*
 * Decides from the role's slots, worn equipment, bag and cards whether a lesson makes sense and
 * which thing it should use. GuideScript turns the answers into the names of controls, and
 * NewguideLayer asks reasonsToSkip() before a guide in the city begins. An empty optional means
 * that there is nothing to point at.
 */
#include "ui/kit/guide/GuideRules.h"

#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "core/player/RoleProfile.h"
#include "data/CardTables.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "ui/growth/bag/BagRules.h"
#include "ui/kit/guide/GuideScript.h"

namespace kx {
namespace {

// Slots count from 0 here, as in skillSlots and in the script's cardSlot().
constexpr int kSecondSkillSlot = 1;
constexpr int kFirstAssistSlot = 5;

// A slot past the end of the role's list reads as 0, the same as an empty one, so callers need no
// check of the length.
int cardIn(int slot) {
    const std::vector<int>& slots = currentRole().skillSlots;
    return slot < std::ssize(slots) ? slots[slot] : 0;
}

// A card that is not found or has no description counts as below its cap.
bool isCardAtCap(int number) {
    const CardStruct* card = CardManager::getInstance().getCard(number);
    const CardDescribe* desc = card ? card->getCardDesc() : nullptr;
    return desc && card->getLevel() >= desc->levelLimit;
}

// Returns 0 to 2. With no described piece worn it stops at 1; otherwise a lack of pieces to feed
// and a piece at its level cap count one each, so both together give 2.
int reasonsNotToFeedEquipment() {
    const BackpackManager& bag = BackpackManager::getInstance();
    const auto position = GetPosBodyEquipIndex();
    if (!position) return 1;
    // Not checked for null, because GetPosBodyEquipIndex() returns only positions whose piece was
    // found and described.
    const EquipStruct* piece = bag.getEquip(currentRole().wornEquips[*position]);
    return int{bag.getBadEquip().empty()} + int{piece->getLevel() >= piece->getEquipDesc()->levelLimit};
}

template <class List, class Predicate>
std::optional<BagCell> firstCell(const List& entries, std::string_view type, Predicate accepts) {
    // The index counts the entries that do not match as well, since the page to turn to is worked
    // out from it: a first match at entries[7] gives 7.
    for (int index = 0; index < std::ssize(entries); ++index) {
        const ItemDesc* item = entries[index]->getItemDesc();
        if (item && item->type == type && accepts(*entries[index])) return BagCell{index, entries[index]->itemId};
    }
    return std::nullopt;
}

}  // namespace

// The cases that yield a bool count as 0 or 1. A guide without a case here is never skipped.
int reasonsToSkip(int guide) {
    const CardManager& cards = CardManager::getInstance();
    const int secondSkill = cardIn(kSecondSkillSlot);
    switch (guide) {
        case GuideId::WearCard: return secondSkill > 0 || cards.getCardNoWearIn().empty();
        case GuideId::FeedCard: return secondSkill <= 0 || cards.getCardNoWearIn().empty() || isCardAtCap(secondSkill);
        case GuideId::FeedEquipment: return reasonsNotToFeedEquipment();
        case GuideId::WearAssist:
            return cardIn(kFirstAssistSlot) > 0 || cards.getCardNoWearProgressCard(CardType::Assist).empty();
        default: return 0;
    }
}

std::optional<BagCell> GetBackPackIndex(BagThing thing) {
    const BackpackManager& bag = BackpackManager::getInstance();
    if (thing == BagThing::Equipment) {
        // Pieces of the feed type are passed over, because the lesson is to wear the piece.
        // isDescribed() comes first, as the description is used right after it.
        return firstCell(bag.getUnequipedEquip(false), "equip", [](const EquipStruct& piece) {
            return piece.isDescribed() && piece.getEquipDesc()->type != EquipDesc::kFeedType;
        });
    }
    return firstCell(bag.getAllItem(), thing == BagThing::Gift ? "gift" : "magicStone",
                     [](const ItemStruct&) { return true; });
}

std::optional<int> GetPosBodyEquipIndex() {
    const std::vector<int>& worn = currentRole().wornEquips;
    std::optional<int> best;
    int bestQuality = 0;
    for (int index = 0; index < std::ssize(worn); ++index) {
        const EquipStruct* piece = BackpackManager::getInstance().getEquip(worn[index]);
        if (!piece || !piece->isDescribed()) continue;
        // The first piece found is taken whatever its quality, even 0, and later ones must be
        // strictly better. Qualities 2, 4, 4 give index 1.
        if (const int quality = piece->getItemDesc()->color; !best || quality > bestQuality) {
            best = index;
            bestQuality = quality;
        }
    }
    return best;
}

std::optional<int> getMissingStoneSocket() {
    const RoleProfile& role = currentRole();
    for (int slot = 0; slot < RoleProfile::kBodyPartCount; ++slot) {
        // Sockets count from 1 in the stone table and in the result, but from 0 in the role. A
        // socket for which the table has no stone at this rank is passed over.
        const MagicStoneDescribe* stone = MagicStoneDeslib::getMagicStoneDesByBodyPos(slot + 1, role.roleRank);
        if (stone && inlaidStone(role, slot).empty() && !BackpackManager::getInstance().getItem(stone->id))
            return slot + 1;
    }
    return std::nullopt;
}

std::optional<int> getCardListIcon(int type, int slot) {
    const std::vector<int>& worn = currentRole().skillSlots;
    const CardList listed = CardManager::getInstance().getProgressCard(type, cardIn(slot));
    for (int row = 0; row < std::ssize(listed); ++row) {
        // Compared with the cards of all slots, not just this one, so a card worn elsewhere is
        // never pointed at.
        if (std::ranges::find(worn, listed[row]->cardIndex) == worn.end()) return row;
    }
    return std::nullopt;
}

}  // namespace kx
