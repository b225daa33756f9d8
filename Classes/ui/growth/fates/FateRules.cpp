/*
 * Applies the server's change lists to fate cells and answers questions about what the cells hold.
 * The change lists go through forEachChange, which passes on only indexes inside the cells, so its
 * visitors index without checks of their own. appetiteOf and fodderOnPage rely on fateAt in the
 * same way, which turns an empty or absent cell into null.
 */
#include "ui/growth/fates/FateRules.h"

#include <algorithm>

#include "core/player/RoleProfile.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "data/JsonUtil.h"

namespace kx {
namespace {

/// Visits the pairs [index, text] of a change list whose index lies in `cells`.
template <class Visitor>
void forEachChange(FateCells& cells, const Json::Value& data, const char* list, Visitor visit) {
    JsonUtil::forEachPair(JsonUtil::member(data, list), [&](const Json::Value& index, const Json::Value& text) {
        if (!index.isInt() || index.asInt() < 0 || index.asInt() >= std::ssize(cells)) return;
        visit(index.asInt(), ObjFatePackCell::parseSocket(JsonUtil::asString(text)));
    });
}

}  // namespace

std::vector<int> applyTempBagChange(FateCells& bag, const Json::Value& data) {
    std::vector<bool> isRemoved(bag.size());
    // The indexes refer to the bag before any gap closes, so cells are only marked here and taken
    // out after the whole list is applied. With A B C D and cell 1 emptied, the bag becomes A C D
    // and an empty cell, and [1] is returned.
    forEachChange(bag, data, "tempBagChange", [&](int index, const ObjFatePackCell& cell) {
        bag[index] = cell;
        isRemoved[index] = !cell.holdsFate();
    });
    std::vector<int> removed;
    FateCells kept;
    for (int index = 0; index < std::ssize(bag); ++index) {
        if (isRemoved[index]) {
            removed.push_back(index);
        } else {
            kept.push_back(bag[index]);
        }
    }
    // Pads the end with default cells, so that the bag keeps its size.
    kept.resize(bag.size());
    bag = std::move(kept);
    return removed;
}

void applyJewelChange(const Json::Value& data) {
    FateCells& sockets = currentRole().fateCells;
    forEachChange(sockets, data, "jewelChange", [&](int index, const ObjFatePackCell& cell) { sockets[index] = cell; });
}

void applyLockChange(FateCells& bag, const Json::Value& data) {
    forEachChange(bag, data, "jewelBagChange", [&](int index, const ObjFatePackCell& cell) {
        if (cell.holdsFate() && cell.id == bag[index].id) bag[index].locked = cell.locked;
    });
}

const ObjFatePackCell* fateAt(const FateCells& cells, int index) {
    return index >= 0 && index < std::ssize(cells) && cells[index].holdsFate() ? &cells[index] : nullptr;
}

int wornCount(const CoverSetDesc& set, const FateCells& sockets) {
    return static_cast<int>(std::ranges::count_if(sockets, [&](const auto& cell) { return set.ExistObj(cell.id); }));
}

Appetite appetiteOf(const FateCells& sockets, int socket) {
    const ObjFatePackCell* worn = fateAt(sockets, socket);
    const FateDesc* fate = worn ? FateLib::getFateDesc(worn->id) : nullptr;
    if (!fate) return Appetite::NoFate;
    // A negative GetMaxExp is read as a level with nothing more to gain.
    return fate->GetMaxExp(fate->GetLevel(worn->level)) < 0 ? Appetite::Sated : Appetite::Hungry;
}

PageFodder fodderOnPage(const FateCells& bag, int page) {
    PageFodder found = PageFodder::None;
    // Page 1 covers cells 16 to 31. Cells past the bag's end read as empty, and the first unlocked
    // fate settles the answer.
    for (int index = page * kFatesPerPage; index < (page + 1) * kFatesPerPage; ++index) {
        const ObjFatePackCell* cell = fateAt(bag, index);
        if (!cell) continue;
        if (!cell->locked) return PageFodder::Some;
        found = PageFodder::AllLocked;
    }
    return found;
}

}  // namespace kx
