/*
 * Answers what a slot takes, holds and asks for from the role, the owned cards and the config
 * tables, and keeps no state of its own.
 */
#include "ui/growth/cards/CardSlots.h"

#include <fmt/format.h>

#include <set>

#include "core/player/CardManager.h"
#include "core/player/RoleProfile.h"
#include "data/CardTables.h"
#include "data/SysConfig.h"
#include "data/TextManager.h"

namespace kx {
namespace {

int entryOr(const std::vector<int>& bySlot, int slot, int missing) {
    return slot >= 0 && slot < std::ssize(bySlot) ? bySlot[slot] : missing;
}

}  // namespace

int slotKind(int slot) {
    // Tested first, as the range test below would give this slot one of the other kinds.
    if (slot == CardManager::kTransformSlot) return CardType::Rage;
    return slot >= CardManager::kFirstPassiveSlot ? CardType::Assist : CardType::Fight;
}

int slotEntry(int slot) {
    // A slot past the end of the role's list counts as shut.
    const int entry = entryOr(currentRole().skillSlots, slot, kShutCardSlot);
    return entry > 0 && !CardManager::getInstance().getCard(entry) ? kEmptyCardSlot : entry;
}

bool isSlotShut(int slot) {
    return slotEntry(slot) == kShutCardSlot || currentRole().level() < entryOr(SysConfig::cardGrooveOpen, slot, 0);
}

bool hasCardForSlot(int slot) {
    const CardList fitting = CardManager::getInstance().getProgressCard(slotKind(slot));
    std::set<int> wornGroups;
    for (const auto& card : fitting) {
        const bool worn = CardManager::getIsWearSkill(card->cardIndex) != CardManager::kNone;
        // For the transform slot no group is ruled out, so owning one fitting card is enough.
        // Elsewhere, with cards of groups 7 (worn), 7 and 9, only the one of group 9 makes the
        // answer true.
        if (worn && slot != CardManager::kTransformSlot) wornGroups.insert(card->getCardDesc()->settingType);
    }
    return std::ranges::any_of(
        fitting, [&](const auto& card) { return !wornGroups.contains(card->getCardDesc()->settingType); });
}

SlotCondition slotCondition(int slot) {
    // The fallbacks 0 and 1 stand for no demand, so a slot outside both tables gets empty texts.
    // Where both tables ask for something, this one wins.
    if (const int rank = entryOr(SysConfig::cardGrooveOpen, slot, 0); rank != 0)
        return {tr(fmt::format("prime.prime_{}", rank)), tr("cardDesc.cardDesc_3")};
    if (const int level = entryOr(SysConfig::cardGrooveLevel, slot, 1); level != 1)
        return {std::to_string(level), tr("cardDesc.cardDesc_2"), true};
    return {};
}

}  // namespace kx
