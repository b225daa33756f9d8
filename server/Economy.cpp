/*
 * Changes what a role owns, always starting from a code and a count. The currency table is asked
 * first; a code found there maps to a field of the record, and any other is handled as an item or,
 * when granting, by its first letter as a card, piece, fate or fashion. Currencies and items are
 * plain counts, while cards and pieces are objects stored under numbers, with levels read from
 * experience curves. Charging checks the holding before lowering it and then emits an event, so a
 * refused charge leaves that holding as it was.
 */
#include "server/Economy.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "server/Call.h"
#include "server/Record.h"

namespace server {
namespace {

/// Far enough below the client's 32-bit limit that it can add a reward to a balance.
constexpr std::int64_t kLargestHolding = 999'999'999;

struct Currency {
    const char* key;
    const char* column;    ///< In reward tables.
    const char* gainName;  ///< In "addItem".
    Code shortage;
};

// Being ordered by code, the map also fixes the order in which rewardsOf appends currencies.
const std::map<std::string, Currency> kCurrencies{
    {kGold, {key::kGold, "coin", "coinChange", Code::NeedsGold}},
    {kDiamonds, {key::kDiamonds, "money", "moneyChange", Code::NeedsDiamonds}},
    {kExploit, {key::kExploit, "exploit", "BattleScoreChange", Code::NeedsExploit}},
    {kPrestige, {key::kPrestige, "pvpPoints", "pvpPointsChange", Code::NeedsPrestige}},
    {kExperience, {key::kExperience, "expirence", "expirenceChange", Code::NeedsLevel}},
    {kStamina, {key::kStamina, "pveRest", "pveRestChange", Code::NeedsStamina}},
};

// Null means that the code is no currency, and callers then turn to the item bag. The pointer
// stays valid because the map is constant.
const Currency* currency(const std::string& code) {
    const auto found = kCurrencies.find(code);
    return found == kCurrencies.end() ? nullptr : &found->second;
}

const char* bagKey(Owned kind) {
    return kind == Owned::Card ? key::kCards : key::kEquips;
}

const char* tableOf(Owned kind) {
    return kind == Owned::Card ? "card" : "equip";
}

struct Curve {
    const char* table;
    std::string column;
};

// A piece's colour is read from the item table, a card's type and colour from its own row. A card
// of type 2 and colour 3 uses the column exp_2_3.
Curve curveOf(Tables& tables, Owned kind, const Json::Value& code) {
    if (kind == Owned::Equip) return {"equipExp", fmt::format("exp_{}", tables.row("item", code)["color"].asInt())};
    const auto& card = tables.row("card", code);
    return {"cardExp", fmt::format("exp_{}_{}", card["type"].asInt(), card["color"].asInt())};
}

// Takes 64 bits so that a sum can pass the cap before it is cut: 999,999,990 plus 20 is stored as
// 999,999,999. An item that falls to 0 leaves the bag, while a currency stays as 0.
void setHolding(Role& role, const std::string& code, std::int64_t count) {
    const int held = static_cast<int>(std::min(count, kLargestHolding));
    if (const auto* money = currency(code)) {
        role[money->key] = held;
    } else if (held > 0) {
        role[key::kItems][code] = held;
    } else {
        role[key::kItems].removeMember(code);
    }
}

// Reuses an emptied cell before lengthening the bag. Without a gap the new cell's index equals the
// bag's length, so a bag of size 20 with 20 cells refuses cell 20. The suffix means no experience
// and not locked, as parseFateCell reads it.
void addFate(Role& role, const std::string& code) {
    role.tables().row("fate", code);
    auto& bag = role[key::kFateBag];
    const int gap = indexOf(bag, kNoFate);
    const int cell = gap >= 0 ? gap : sizeOf(bag);
    require(cell < role.number(key::kFateBagSize), Code::BagFull);
    bag[cell] = code + "_0_0";
}

// "S_12" is looked up as "12". A fashion that the role already has is not added again.
void addFashion(Role& role, const std::string& code) {
    const auto& id = role.tables().row("fashions", code.substr(code.find('_') + 1))["id"];
    if (!contains(role[key::kFashions], id)) role[key::kFashions].append(id);
}

}  // namespace

// Stops before a last code that has no count: ["A", 2, "B"] gives only A.
Amounts pairList(const Json::Value& list) {
    Amounts amounts;
    for (int i = 0; i + 1 < sizeOf(list); i += 2) amounts.push_back({list[i].asString(), list[i + 1].asInt()});
    return amounts;
}

// A currency column that is missing reads as 0 and is left out, like one that is 0 or negative.
Amounts rewardsOf(const Json::Value& row, const char* items) {
    auto amounts = pairList(row[items]);
    for (const auto& [code, money] : kCurrencies) {
        if (const int count = row[money.column].asInt(); count > 0) amounts.push_back({code, count});
    }
    return amounts;
}

int holding(const Role& role, const std::string& code) {
    const auto* money = currency(code);
    return money ? role.number(money->key) : role.record()[key::kItems][code].asInt();
}

// A negative count would raise the holding, so it is refused first; a count of 0 does nothing and
// emits no event.
void charge(Role& role, const std::string& code, int count) {
    require(count >= 0, Code::BadRequest);
    if (count == 0) return;
    const auto* money = currency(code);
    require(holding(role, code) >= count, money ? money->shortage : Code::NeedsMaterials);
    setHolding(role, code, holding(role, code) - count);
    role.emit({event::kSpent, code, count});
}

// Costs are taken one after another, so a code listed twice is checked the second time against
// what the first left.
void charge(Role& role, const Amounts& costs) {
    for (const auto& [code, count] : costs) charge(role, code, count);
}

void grant(Role& role, const std::string& code, int count) {
    // An empty code has no first letter to switch on.
    require(count >= 0 && !code.empty(), Code::BadRequest);
    if (count == 0) return;
    switch (code.front()) {
        case 'C':
        // Cards and pieces do not stack: a count of 3 makes three objects with three numbers.
        case 'E':
            while (count-- > 0) addOwned(role, code.front() == 'C' ? Owned::Card : Owned::Equip, code);
            break;
        case 'F':
            while (count-- > 0) addFate(role, code);
            break;
        // The count does not matter here, since a fashion is owned once or not at all.
        case 'S': addFashion(role, code); break;
        default:
            // The sum is made in 64 bits and capped in setHolding, so a large grant cannot
            // overflow.
            setHolding(role, code, std::int64_t{holding(role, code)} + count);
            // Only items go on to the table lookup and the event; a currency is finished here.
            if (currency(code)) break;
            role.tables().row("item", code);
            role.emit({event::kItemGained, code, count});
    }
}

// Currencies are listed under their gain names and other codes as the role's own variant, which is
// the one that addOwned stores. Repeated codes add up: gold 50 and gold 30 give coinChange 80.
Json::Value grant(Role& role, const Amounts& amounts) {
    auto gains = object();
    for (const auto& [code, count] : amounts) {
        grant(role, code, count);
        const auto* money = currency(code);
        if (count > 0) increase(gains[money ? money->gainName : ownVariant(role, code)], count);
    }
    return gains;
}

void reward(Role& role, const Amounts& amounts) {
    role.announce("addItem", grant(role, amounts));
}

// Numbers come from a counter in the role's books and not from the bag, so removing a thing does
// not free its number for another.
int addOwned(Role& role, Owned kind, const std::string& code) {
    const auto& row = role.tables().row(tableOf(kind), ownVariant(role, code));
    const auto& id = row["id"];
    // A feed piece is worth more than its curve says.
    const int experience = std::max(experienceAt(role.tables(), kind, id.asString(), 1), row["exp"].asInt());
    auto& lastNumber = role.books("numbers")[bagKey(kind)];
    increase(lastNumber);
    role[bagKey(kind)][lastNumber.asString()] = object({{"id", id}, {"e", experience}, {"s", 0}});
    return lastNumber.asInt();
}

Json::Value& owned(Role& role, Owned kind, int number) {
    auto& bag = role[bagKey(kind)];
    // Checked first because indexing a missing member would add an empty one to the bag. The
    // reference returned points into the record and lasts only while the entry does.
    require(bag.isMember(std::to_string(number)), Code::NotFound);
    return bag[std::to_string(number)];
}

bool isWorn(const Role& role, Owned kind, int number) {
    return contains(role.record()[kind == Owned::Card ? key::kCardSlots : key::kWornEquips], number);
}

Json::Value removeOwned(Role& role, Owned kind, int number) {
    // This is a copy, not a reference, because the entry it comes from is erased below. Both
    // checks pass before anything changes.
    auto thing = owned(role, kind, number);
    require(!isWorn(role, kind, number), Code::NotAllowed);
    role[bagKey(kind)].removeMember(std::to_string(number));
    return thing;
}

int levelOf(Tables& tables, Owned kind, const Json::Value& thing) {
    const auto curve = curveOf(tables, kind, thing["id"]);
    const int level = tables.levelAt(thing["e"].asInt(), curve.table, "id", curve.column);
    // Experience may run past the limit: a curve level of 40 with a levelLimit of 30 gives 30.
    return std::min(level, tables.row(tableOf(kind), thing["id"])["levelLimit"].asInt());
}

int experienceAt(Tables& tables, Owned kind, const std::string& code, int level) {
    const auto curve = curveOf(tables, kind, code);
    return tables.row(curve.table, level)[curve.column].asInt();
}

// For profession 3, "C120" becomes "C123". Currency and item codes that end in 0 are left alone,
// and the profession has to be a single digit.
std::string ownVariant(const Role& role, std::string code) {
    if ((code.starts_with('C') || code.starts_with('E')) && code.ends_with('0')) {
        code.back() = static_cast<char>('0' + role.profession());
    }
    return code;
}

}  // namespace server
