/*
 * Loads items and their special kinds, such as medicine, fragments, gifts and fates, from JSON
 * files under desc/, and works out display text, icons and fate levels from them. An item's name
 * and description are not taken from its row but looked up through tr with a key built from its
 * id. Equipment icons also need EquipLib, so that table must be loaded before getIcon is called
 * for equipment. Fate levels are computed on demand from the list of experience steps, and the
 * three methods for them must agree on where a level begins.
 */
#include "data/ItemTables.h"

#include <fmt/format.h>
#include <numeric>

#include "data/EquipTables.h"
#include "data/Table.h"
#include "data/TextManager.h"

namespace kx {
namespace {

// Equipment has separate text for each profession, other items share one. For id "1001",
// profession 2 and kind "name", equipment uses "equipitems.1001_2.name" and anything else
// "equipitems.1001.name", so profession has no effect there.
std::string itemText(const ItemDesc& item, int profession, std::string_view kind) {
    return tr(item.isEquipment() ? fmt::format("equipitems.{}_{}.{}", item.id, profession, kind)
                                 : fmt::format("equipitems.{}.{}", item.id, kind));
}

}  // namespace

std::string ItemDesc::getIcon(int variant, int profession) const {
    // Equipment that EquipLib does not list falls back to the row's own icon, like an ordinary
    // item, after getEquipDesc has logged the id.
    const EquipDesc* equip = isEquipment() ? EquipLib::getEquipDesc(id) : nullptr;
    // Color and position are joined without a separator: color 3, position 1, profession 2 and
    // variant 0 give "E31_2_0.png". The picture names must follow this pattern exactly.
    return equip ? fmt::format("E{}{}_{}_{}.png", color, equip->position, profession, variant) : icon;
}

std::string ItemDesc::getItemName(int profession) const {
    return itemText(*this, profession, "name");
}

std::string ItemDesc::getItemDescribe(int profession) const {
    return itemText(*this, profession, "desc");
}

decltype(ItemLib::descs) ItemLib::descs;

void ItemLib::initialize() {
    using Row = ItemDesc;
    const Columns<Row> columns{{"icon", &Row::icon},
                               {"id", &Row::id},
                               {"priority", &Row::priority},
                               {"stackNum", &Row::stackNum},
                               {"type", &Row::type},
                               {"color", &Row::color},
                               {"sellCoin", &Row::sellCoin},
                               {"isUse", &Row::isUse},
                               {"compositeNum", &Row::compositeNum},
                               {"compositeTarget", &Row::compositeTarget},
                               {"name", &Row::name},
                               {"compositeCost", &Row::compositeCost},
                               {"rateAddition", &Row::rateAddition},
                               {"searchId", &Row::searchId}};
    loadTable(descs, &Row::id, {"desc/item.json", "ItemDesc begin parse", "ItemDesc init complete"}, columns);
}

const ItemDesc* ItemLib::getItemDesc(const std::string& id) {
    return findOrLog(descs, id, "ItemDesc %s not exist");
}

decltype(MedicineLib::descs) MedicineLib::descs;

void MedicineLib::initialize() {
    using Row = MedicineDesc;
    const Columns<Row> columns{{"id", &Row::id}, {"num", &Row::num}};
    loadTable(descs, &Row::id, {"desc/medicine.json", "MedicineDesc begin parse", "MedicineDesc init complete"},
              columns);
}

// Returns null without logging when the id is not listed, so it can also be used to ask whether an
// item is a medicine.
const MedicineDesc* MedicineLib::getMedicineDesc(const std::string& id) {
    return descs.find(id);
}

decltype(FragmentDescLib::descs) FragmentDescLib::descs;

void FragmentDescLib::initialize() {
    using Row = FragmentDescribe;
    const Columns<Row> columns{{"id", &Row::id}, {"num", &Row::num}};
    loadTable(descs, &Row::id, {"desc/fragment.json", "FragmentDescribe begin parse", "FragmentDescribe init complete"},
              columns);
}

// Unlike the medicine and gift lookups, a missing id is logged here.
const FragmentDescribe* FragmentDescLib::getFragmentDescById(const std::string& id) {
    return findOrLog(descs, id, "FragmentDescribe id error: %s");
}

decltype(GiftLib::descs) GiftLib::descs;

void GiftLib::initialize() {
    using Row = GiftDesc;
    const Columns<Row> columns{{"id", &Row::id}, {"level", &Row::level}};
    loadTable(descs, &Row::id, {"desc/gift.json", "GiftDesc begin parse", "GiftDesc init complete"}, columns);
}

const GiftDesc* GiftLib::getGiftDesc(const std::string& id) {
    return descs.find(id);
}

// Each entry of levelUpExp is the cost of one more level, not a running total. With steps 100, 200
// and 300, exp 99 is level 0, 100 to 299 is level 1, 300 is level 2, and 600 or more stays at
// level 3, the length of the list.
int FateDesc::GetLevel(int exp) const {
    int level = 0;
    // Summed in 64 bits, so that a long list of large steps cannot overflow before it is compared
    // with exp.
    int64_t total = 0;
    for (const int step : levelUpExp) {
        total += step;
        // The strict comparison lets exp that exactly meets a total count as the level reached,
        // which keeps GetLevel in step with GetMinExp.
        if (total > exp) break;
        ++level;
    }
    return level;
}

int FateDesc::GetMinExp(int level) const {
    // A negative level counts as 0 and one past the end as the last, so the iterator below stays
    // within the list. With an empty list the result is 0.
    const auto steps = std::clamp<ptrdiff_t>(level, 0, std::ssize(levelUpExp));
    // accumulate adds in the type of its start value, hence the explicit int64_t. With steps 100,
    // 200 and 300, level 2 gives 300.
    return static_cast<int>(std::accumulate(levelUpExp.begin(), levelUpExp.begin() + steps, int64_t{0}));
}

int FateDesc::GetMaxExp(int level) const {
    // This is where the next level begins, so it lies just outside the current one: with steps
    // 100, 200 and 300, level 1 gives 300, and exp 300 is already level 2. At level 3 no step is
    // left and -1 says so; test for it before using the value as a bound or divisor.
    return level < std::ssize(levelUpExp) ? GetMinExp(level + 1) : -1;
}

decltype(FateLib::descs) FateLib::descs;

void FateLib::initialize() {
    using Row = FateDesc;
    const Columns<Row> columns{
        {"_base", &Row::base},           {"_adv", &Row::adv},          {"id", &Row::id},
        {"color", &Row::color},          {"type", &Row::type},         {"basicExp", &Row::basicExp},
        {"coverSet", &Row::coverSet},    {"sellCoin", &Row::sellCoin}, {"icon", &Row::icon},
        {"levelUpExp", &Row::levelUpExp}};
    loadTable(descs, &Row::id, {"desc/fate.json", "FateDesc begin parse", "FateDesc init complete"}, columns);
}

const FateDesc* FateLib::getFateDesc(const std::string& id) {
    return descs.find(id);
}

decltype(FateBoxlib::descs) FateBoxlib::descs;

void FateBoxlib::initialize() {
    using Row = FateBoxdescribe;
    const Columns<Row> columns{{"id", &Row::id}, {"level", &Row::level}};
    loadTable(descs, &Row::id, {"desc/fatebox.json", "FateBoxdescribe begin parse", "FateBoxdescribe init complete"},
              columns);
}

// Logs a missing id, while getFateDesc and getExtractFateDesc return null silently.
const FateBoxdescribe* FateBoxlib::getFateBoxdescribe(const std::string& id) {
    return findOrLog(descs, id, "VIPDescribe id error: %s");
}

decltype(ExtractFateLib::descs) ExtractFateLib::descs;

void ExtractFateLib::initialize() {
    using Row = ExtractFateDesc;
    const Columns<Row> columns{{"id", &Row::id}, {"needCoin", &Row::needCoin}, {"needMoney", &Row::needMoney}};
    loadTable(descs, &Row::id,
              {"desc/extractFate.json", "ExtractFateDesc begin parse", "ExtractFateDesc init complete"}, columns);
}

const ExtractFateDesc* ExtractFateLib::getExtractFateDesc(int id) {
    return descs.find(id);
}

}  // namespace kx
