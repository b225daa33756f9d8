// The bag: using and selling items, inlaying magic stones, and the rank that eight of them earn.
#include <algorithm>
#include <limits>

#include "server/Economy.h"
#include "server/Feature.h"
#include "server/Record.h"

namespace server {
namespace {

// The request's "type" is 0 or 1: 1 uses up the whole stack, 0 uses a single item.
constexpr int kUseAll = 1;
constexpr int kFragmentResult = 4;

/// In 64 bits, as a stack times a price may not fit a balance.
int times(int amount, int count) {
    // A product past the largest int is capped there: 50,000 times 50,000 gives 2,147,483,647 and
    // not a wrapped negative number.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{amount} * count, std::numeric_limits<int>::max()));
}

// A stone fits while its "prime" equals the role's present rank and its place is still empty.
// Positions count from 1 in the table but from 0 in the record, so a stone with position 3 is
// looked up at index 2.
bool fits(Role& role, const Json::Value& stone) {
    return stone["prime"].asInt() == role.number(key::kRank) &&
           role[key::kMagicStones][stone["position"].asInt() - 1].asString().empty();
}

// Overwrites whatever the place holds, so both callers ask fits() first.
void inlay(Role& role, const Json::Value& stone) {
    charge(role, stone["id"].asString(), 1);
    role[key::kMagicStones][stone["position"].asInt() - 1] = stone["id"];
}

// Each kind of item is used from the row of its own table, and gives the number of uses.

int drink(Call& call, const Json::Value& medicine, bool all) {
    // The stack is counted before the charge, because afterwards it would no longer tell how many
    // were drunk.
    const auto code = medicine["id"].asString();
    const int count = all ? holding(call.role, code) : 1;
    charge(call.role, code, count);
    grant(call.role, medicine["gives"].asString(), times(medicine["num"].asInt(), count));
    return count;
}

int unpack(Call& call, const Json::Value& box, bool all) {
    require(call.role.level() >= box["level"].asInt(), Code::NeedsLevel);
    const auto code = box["id"].asString();
    const int count = all ? holding(call.role, code) : 1;
    charge(call.role, code, count);
    // The amounts are multiplied in a local copy, so the row of the table keeps its numbers for
    // the next caller. Three boxes that each hold 2 of something become a single reward of 6.
    auto contents = pairList(box["rewards"]);
    for (auto& amount : contents) amount.count = times(amount.count, count);
    reward(call.role, contents);
    return count;
}

// One use takes "num" fragments and makes one result, even when the request asks to use all. The
// reply carries both lists, one of them empty.
int compose(Call& call, const Json::Value& fragment, bool /*all*/) {
    charge(call.role, fragment["id"].asString(), fragment["num"].asInt());
    const auto target = fragment["target"].asString();
    const bool isCard = target.starts_with('C');
    call.data = object({{"skills", array()}, {"equip", array()}, {"type", kFragmentResult}});
    call.data[isCard ? "skills" : "equip"].append(addOwned(call.role, isCard ? Owned::Card : Owned::Equip, target));
    return 1;
}

int inlayOne(Call& call, const Json::Value& stone, bool /*all*/) {
    require(fits(call.role, stone), Code::NotAllowed);
    require(call.role.level() >= stone["level"].asInt(), Code::NeedsLevel);
    inlay(call.role, stone);
    return 1;
}

/// By the item's type, which is also the name of its table.
const std::map<std::string, int (*)(Call&, const Json::Value& row, bool all)> kUses{
    {"medicine", drink}, {"gift", unpack}, {"fatebox", unpack}, {"fragment", compose}, {"magicStone", inlayOne},
};

// The item's type picks both the function and the table whose row it gets. A type without an entry
// in kUses is refused just like an item that is not marked usable.
void useItem(Call& call) {
    const auto code = call.text("materialId");
    const auto& item = call.tables.row("item", code);
    const auto use = kUses.find(item["type"].asString());
    require(item["isUse"].asInt() != 0 && use != kUses.end(), Code::NotAllowed);
    // With an empty stack, "use all" would count 0 items and still report a use, so this has to
    // come before the call.
    require(holding(call.role, code) > 0, Code::NeedsMaterials);
    const int uses = use->second(call, call.tables.row(use->first, code), call.numberIn("type", 0, kUseAll) == kUseAll);
    call.role.emit({event::kItemUsed, code, uses});
}

void sellItem(Call& call) {
    const auto code = call.text("materialId");
    const int price = call.tables.row("item", code)["sellCoin"].asInt();
    // A negative price marks what cannot be sold, while a price of 0 passes and brings no gold.
    require(price >= 0, Code::NotAllowed);
    const int count = call.numberIn("num", 1, std::numeric_limits<int>::max());
    charge(call.role, code, count);
    grant(call.role, kGold, times(price, count));
}

void inlayAll(Call& call) {
    bool any = false;
    for (const auto& stone : call.tables.rows("magicStone")) {
        const auto code = stone["id"].asString();
        // Stones that do not qualify are skipped, not refused. Since fits() reads the record
        // afresh each time round, a place filled a moment ago turns away later stones for the same
        // position: the first in table order wins.
        if (!fits(call.role, stone) || holding(call.role, code) == 0 || call.role.level() < stone["level"].asInt())
            continue;
        inlay(call.role, stone);
        call.role.emit({event::kItemUsed, code});
        any = true;
    }
    require(any, Code::NeedsMaterials);
}

void advanceRank(Call& call) {
    // An empty text stands for an open place, so one left anywhere blocks the advance. The next
    // rank must also have a row in "role"; both are checked before anything changes.
    require(!contains(call.role[key::kMagicStones], ""), Code::NeedsMaterials);
    require(call.tables.find("role", call.role.number(key::kRank) + 1, "evolutionLevel"), Code::HighestRank);
    increase(call.role[key::kRank]);
    // The eight stones are used up by the advance. Their places open again for stones whose
    // "prime" is the new rank.
    call.role[key::kMagicStones] = filledArray(kBodyPartCount, "");
}

void join(Registry& registry) {
    registry.action("UseMaterial", useItem);
    registry.action("SellMaterial", sellItem);
    registry.action("FillInAllMagicStone", inlayAll);
    registry.action("RankAdvanced", advanceRank);
}

const Feature kBag{"bag", join};

}  // namespace
}  // namespace server
