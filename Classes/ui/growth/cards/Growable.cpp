/*
 * Merges two families of table rows, those of cards and those of items with equipment, into one
 * look that widgets can show without knowing its source. For something owned, the number first
 * finds the live record in its manager, then that record's id takes the same path as a bare id,
 * and level and worn state are added. The results are copies made at the moment of the call, so a
 * caller has to ask again after a change.
 */
#include "ui/growth/cards/Growable.h"

#include <fmt/format.h>

#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "core/player/Grade.h"
#include "core/player/RoleProfile.h"
#include "data/CardTables.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "data/TextManager.h"

namespace kx {
namespace {

std::optional<GrowableLook> cardLook(const std::string& id) {
    const CardDescribe* card = CardLib::getCardDesc(id);
    if (!card) return std::nullopt;
    return GrowableLook{.id = id,
                        .name = tr(fmt::format("card.{}.name", id)),
                        .icon = card->icon1,
                        .picture = card->icon3,
                        .overlay = card->icon4,
                        .bossId = card->bossId,
                        .color = card->color,
                        .type = card->type,
                        .fullStars = card->quality1,
                        .quality2 = card->quality2,
                        .levelLimit = card->levelLimit,
                        .isFeed = card->type == CardType::Feed};
}

// Name, pictures and colour come from the item row; type, stars and level limit come from the
// equipment row. An id found in just one of the two tables therefore gives nothing.
std::optional<GrowableLook> equipLook(const std::string& id) {
    const ItemDesc* item = ItemLib::getItemDesc(id);
    const EquipDesc* piece = EquipLib::getEquipDesc(id);
    if (!item || !piece) return std::nullopt;
    const int profession = currentRole().profession;
    // `bossId` is left out on purpose of the kind: a piece keeps the default 0.
    return GrowableLook{.id = id,
                        .name = item->getItemName(profession),
                        .icon = item->getIcon(0, profession),
                        .picture = item->getIcon(1, profession),
                        .overlay = {},
                        .color = item->color,
                        .type = piece->type,
                        .fullStars = piece->quality,
                        .quality2 = piece->quality2,
                        .levelLimit = piece->levelLimit,
                        .isFeed = piece->type == EquipDesc::kFeedType};
}

}  // namespace

std::optional<GrowableLook> growableLook(GrowableKind kind, const std::string& id) {
    if (id.empty()) return std::nullopt;
    return kind == GrowableKind::Card ? cardLook(id) : equipLook(id);
}

std::optional<OwnedGrowable> ownedGrowable(GrowableKind kind, int number) {
    if (kind == GrowableKind::Card) {
        const CardStruct* card = CardManager::getInstance().getCard(number);
        // A missing record and a record without a table row both fall through to the empty result
        // at the end.
        if (const auto look = card ? cardLook(card->cardId) : std::nullopt)
            return OwnedGrowable{*look, card->getLevel(), CardManager::getIsWearSkill(number) != CardManager::kNone};
    } else {
        const EquipStruct* piece = BackpackManager::getInstance().getEquip(number);
        if (const auto look = piece ? equipLook(piece->itemId) : std::nullopt)
            return OwnedGrowable{*look, piece->getLevel(), currentRole().wearsEquip(number)};
    }
    return std::nullopt;
}

std::string levelCaption(const OwnedGrowable& owned) {
    // With a limit of 10, level 9 gives "Lv.9/10". Level 10 gives the evolve text if `quality2`
    // equals `kEvolvable`, and "Lv.10/10" otherwise.
    if (owned.level >= owned.levelLimit && owned.quality2 == kEvolvable) return tr("cardDesc.cardDesc_6");
    return fmt::format("Lv.{}/{}", owned.level, owned.levelLimit);
}

}  // namespace kx
