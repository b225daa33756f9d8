/*
 * Holds the bag's decisions as plain functions, so that screens share one answer. An item's type
 * proposes buttons and its own flags then take some away; grid places follow from the running
 * index alone. For stones, nextStoneAction builds on inlaidStone and stoneFits and adds the level
 * check that stoneFits leaves out.
 */
#include "ui/growth/bag/BagRules.h"

#include <algorithm>

#include "core/player/BackpackManager.h"
#include "core/player/RoleProfile.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"

namespace kx {

BoardButtons buttonsOfType(std::string_view type) {
    if (type == "material" || type == "vip") return {.sell = true, .getPath = true, .useAll = true, .use = true};
    if (type == "medicine" || type == "gift" || type == "fatebox") return {.sell = true, .useAll = true, .use = true};
    if (type == "magicStone") return {.sell = true, .use = true};
    if (type == "fragment") return {.sell = true, .getPath = true, .use = true};
    return {};
}

BoardButtons allowedButtons(BoardButtons wanted, const ItemDesc& item) {
    // A sellCoin of -1 marks an item that cannot be sold; a price of 0 still allows it.
    return {.sell = wanted.sell && item.sellCoin != -1,
            .getPath = wanted.getPath && !item.searchId.empty(),
            .useAll = wanted.useAll && item.isUse != 0,
            .use = wanted.use && item.isUse != 0};
}

int bagPageCount(int entries) {
    // Rounds up: 41 entries give 60 / 20 = 3 pages, and 0 entries are lifted to 1.
    return std::max(1, (entries + kBagSlotsPerPage - 1) / kBagSlotsPerPage);
}

Vec2 bagSlotCentre(int index) {
    constexpr int kColumns = 5;
    const int slot = index % kBagSlotsPerPage;
    // Index 27 is slot 7 of its page, so column 2 and row 1, at (222.5, 222). Rows run downwards,
    // hence the subtraction.
    return {44.5 + 89 * (slot % kColumns), 310 - 88 * (slot / kColumns)};
}

std::string inlaidStone(const RoleProfile& role, int slot) {
    return slot >= 0 && slot < std::ssize(role.magicStones) ? role.magicStones[slot] : std::string();
}

bool stoneFits(const RoleProfile& role, const MagicStoneDescribe& stone) {
    // The stone table counts positions from 1, the role's list from 0.
    const int slot = stone.position - 1;
    return stone.prime == role.roleRank && slot >= 0 && slot < std::ssize(role.magicStones) &&
           role.magicStones[slot].empty();
}

StoneAction nextStoneAction(const RoleProfile& role) {
    bool full = true;
    // A slot beyond the end of the role's list reads as empty, so a short list never leads to
    // Advance.
    for (int slot = 0; slot < RoleProfile::kBodyPartCount; ++slot) full = full && !inlaidStone(role, slot).empty();
    if (full) return StoneAction::Advance;

    const auto canBeInlaid = [&role](const Ref<ItemStruct>& item) {
        // Only stones are looked up, or every other thing in the bag is logged as a stone that is missing.
        const ItemDesc* desc = item->getItemDesc();
        if (!desc || desc->type != "magicStone") return false;
        const MagicStoneDescribe* stone = MagicStoneDeslib::getMagicStoneDesByID(item->itemId);
        return stone && stoneFits(role, *stone) && role.level() >= stone->level;
    };
    const bool any = std::ranges::any_of(BackpackManager::getInstance().getAllItem(), canBeInlaid);
    return any ? StoneAction::InlayAll : StoneAction::None;
}

}  // namespace kx
