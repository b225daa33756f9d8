// Card draws: one for gold, one or ten for diamonds. The single ones are free from time to time, the first ten too.
#include <algorithm>

#include "server/Economy.h"
#include "server/Feature.h"
#include "server/features/Cards.h"

namespace server {
namespace {

constexpr int kComboCard = 0;
constexpr auto kTenDraws = "mtc";  ///< The next ten are free while this is 1 or less.

// A null `freeAt` means that the kind has no recurring free draw, and pay() then refuses a request
// with "isCost" 0.
struct DrawKind {
    const char* currency;
    const char* priceColumn;
    const char* paidToday;  ///< Keys of the record.
    const char* freeAt;
    const char* freePeriod;  ///< Rules.
    const char* odds;
    int results;
};

/// By the request's type, from 1.
constexpr DrawKind kKinds[]{
    {kGold, "coin", "dcc", "cft", "freeCoinDrawSeconds", "coinDrawOdds", 1},
    {kDiamonds, "money", "dmc", "mft", "freeDiamondDrawSeconds", "diamondDrawOdds", 1},
    {kDiamonds, "tenMoney", "dmtc", nullptr, nullptr, "diamondDrawOdds", 10},
};

void pay(Call& call, const DrawKind& kind) {
    Role& role = call.role;
    if (call.numberIn("isCost", 0, 1) == 0) {
        require(kind.freeAt && role.number(kind.freeAt) <= call.world.now(), Code::NotAllowed);
        // The next wait starts at the moment of use, not when the draw fell due, so waiting longer
        // does not save up several.
        role[kind.freeAt] = call.world.now() + call.tables.rule(kind.freePeriod);
        return;
    }
    if (kind.results > 1) {
        // At 0 or 1 the ten are free and the counter goes to 2; from then on they are paid for.
        // The early return also leaves `paidToday` alone, so the free ten do not move the price.
        const bool waived = role.number(kTenDraws) <= 1;
        role[kTenDraws] = std::max(role.number(kTenDraws), 1) + 1;
        if (waived) return;
    }
    // The price follows the number of paid draws today and stays at the last row: with 10 rows,
    // the 13th draw still costs what row 10 says.
    const int priceRow = std::min(role.number(kind.paidToday) + 1, sizeOf(call.tables.rows("cardShop")));
    charge(role, kind.currency, call.tables.row("cardShop", priceRow)[kind.priceColumn].asInt());
    increase(role[kind.paidToday]);
}

// Takes the odds off the roll one by one until nothing is left. With odds of 60, 30 and 10, a roll
// of 75 leaves 15, then -15, and gives colour 1. The last colour is never tested: it takes
// whatever remains, so the index stays inside the list.
int rollColor(Call& call, const char* oddsRule) {
    const auto& odds = call.tables.ruleValue(oddsRule);
    int color = 0;
    for (int roll = call.world.random(1, 100); color + 1 < sizeOf(odds); ++color) {
        roll -= odds[color].asInt();
        if (roll <= 0) break;
    }
    return color;
}

/// Any card or piece of that colour which the role can use.
std::string pickCode(Call& call, Owned kind, int color) {
    auto codes = array();
    for (const auto& row : call.tables.rows(kind == Owned::Card ? "card" : "equip")) {
        // A card has its colour in its own row, a piece of equipment in its row of "item".
        const auto& coloured = kind == Owned::Card ? row : call.tables.row("item", row["id"]);
        if (coloured["color"] == color && row["type"] != kComboCard && suits(call.role, row)) codes.append(row["id"]);
    }
    require(!codes.empty(), Code::NotFound);
    return call.world.pick(codes).asString();
}

std::string rollCode(Call& call, const DrawKind& kind, int position) {
    // The last of several results is always a card, with odds of its own. A single draw also has
    // its last position at 0, and the first test keeps it out of this.
    if (position > 0 && position == kind.results - 1)
        return pickCode(call, Owned::Card, rollColor(call, "tenDrawPromise"));

    const auto guide = call.role.record()[key::kGuideStep].asString();
    auto& guided = call.role.books("guidedDraws");
    // A step of the guide can fix the result, once per step. In ten draws the first position takes
    // it and sets the mark, so the others are rolled.
    if (const auto& code = call.tables.ruleValue("guidedDraws")[guide]; code.isString() && !guided.isMember(guide)) {
        guided[guide] = true;
        return code.asString();
    }
    const bool piece = call.world.chance(call.tables.rule("drawEquipmentPercent"));
    return pickCode(call, piece ? Owned::Equip : Owned::Card, rollColor(call, kind.odds));
}

void draw(Call& call) {
    const int type = call.numberIn("type", 1, std::ssize(kKinds));
    const DrawKind& kind = kKinds[type - 1];
    pay(call, kind);
    call.data = object({{"type", type}, {"skills", array()}, {"equip", array()}});
    for (int position = 0; position < kind.results; ++position) {
        const auto code = rollCode(call, kind, position);
        const bool card = code.starts_with('C');
        call.data[card ? "skills" : "equip"].append(addOwned(call.role, card ? Owned::Card : Owned::Equip, code));
    }
    call.role.emit({event::kCardDrawn, {}, kind.results});
}

void join(Registry& registry) {
    registry.action("SkillExtract", draw);
    // Only the daily prices start over. The times of the free draws and the count of ten draws
    // carry on.
    registry.onNewDay += [](Role& role) {
        for (const DrawKind& kind : kKinds) role[kind.paidToday] = 0;
    };
}

const Feature kCardDraws{"cardDraws", join};

}  // namespace
}  // namespace server
