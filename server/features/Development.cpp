// Growing cards and pieces of equipment, which follow the same rules: feeding, strengthening and evolving.
#include <algorithm>

#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

constexpr size_t kMostFodder = 5;
// A card of this type can be fed to a card of any type.
constexpr int kFeedCard = 4;
constexpr int kEvolvable = 1;

// The "id" of a thing names its table row and is shared by all its copies. The number in a request
// names the one copy that the role owns.
const Json::Value& rowOf(Tables& tables, Owned kind, const Json::Value& thing) {
    return tables.row(kind == Owned::Card ? "card" : "equip", thing["id"]);
}

bool isAtLevelLimit(Tables& tables, Owned kind, const Json::Value& thing) {
    return levelOf(tables, kind, thing) >= rowOf(tables, kind, thing)["levelLimit"].asInt();
}

/// Takes away what the request offers to the one of that number.
std::vector<Json::Value> takeFodder(Call& call, Owned kind, int eater) {
    const auto numbers = call.distinctNumbers("array");
    // One to five pieces at a time; an empty list is refused as well, so the callers can count on
    // some fodder.
    require(!numbers.empty() && numbers.size() <= kMostFodder, Code::BadRequest);
    std::vector<Json::Value> fodder;
    for (const int number : numbers) {
        // The eater would otherwise be removed with its fodder, and the caller would find nothing
        // left to improve.
        require(number != eater, Code::NotAllowed);
        fodder.push_back(removeOwned(call.role, kind, number));
    }
    return fodder;
}

/// All of the fodder's experience passes over, as far as the level limit.
void feed(Call& call, Owned kind, int number) {
    // The fodder leaves before the reference to the eater is taken, so nothing is removed while
    // that reference is in use. The returned values are all that is left to check and count.
    const auto fodder = takeFodder(call, kind, number);
    auto& thing = owned(call.role, kind, number);
    const auto& row = rowOf(call.tables, kind, thing);
    // At the limit the request is refused, since the fodder would add nothing.
    require(!isAtLevelLimit(call.tables, kind, thing), Code::NotAllowed);

    int experience = thing["e"].asInt();
    int cost = 0;
    for (const auto& food : fodder) {
        const auto& type = rowOf(call.tables, kind, food)["type"];
        // Equipment eats any equipment. A card eats cards of its own type, or those of the type
        // kFeedCard.
        require(kind == Owned::Equip || type == kFeedCard || type == row["type"], Code::NotAllowed);
        experience += food["e"].asInt();
        // The division rounds down for each piece of fodder, not for the sum: at 25 percent, two
        // cards of 150 experience cost 37 + 37 = 74 gold, not 75.
        cost += food["e"].asInt() * call.tables.config("cardCoinPercent").asInt() / 100;
    }
    // Experience beyond the limit is lost, yet the cost above counts all of it.
    thing["e"] =
        std::min(experience, experienceAt(call.tables, kind, thing["id"].asString(), row["levelLimit"].asInt()));
    charge(call.role, kGold, cost);
    if (kind == Owned::Card) call.role.emit({event::kCardFed});
}

/// One step for each copy.
void strengthen(Call& call, Owned kind) {
    const int number = call.number("number");
    const auto copies = takeFodder(call, kind, number);
    const int steps = static_cast<int>(copies.size());
    auto& thing = owned(call.role, kind, number);
    const auto& row = rowOf(call.tables, kind, thing);
    const auto& kin = row[kind == Owned::Card ? "strengthCard" : "strengthEquip"];
    // A copy is the same card or piece, or one of those that the row lists as its kin.
    for (const auto& copy : copies) require(copy["id"] == thing["id"] || contains(kin, copy["id"]), Code::NotAllowed);

    increase(thing["s"], steps);
    // Too many copies refuse the whole request: at strength 3 with a limit of 5, two copies pass
    // and three do not.
    require(thing["s"].asInt() <= row["strengthLimit"].asInt(), Code::NotAllowed);
    charge(call.role, kGold, steps * row["strengthCoin"].asInt());
}

/// The next form keeps the number, and so its slot, and the strength; it starts again at level 1.
void evolve(Call& call, Owned kind) {
    auto& thing = owned(call.role, kind, call.number("number"));
    const auto& row = rowOf(call.tables, kind, thing);
    // The row must allow evolution, and the present form must have been fed up to its level limit.
    require(row["quality2"] == kEvolvable && isAtLevelLimit(call.tables, kind, thing), Code::NotAllowed);
    thing["id"] = row[kind == Owned::Card ? "evolutionCard" : "evolutionEquip"];
    // This reads the "id" just set, so the experience is that of level 1 in the new form's own
    // terms.
    thing["e"] = experienceAt(call.tables, kind, thing["id"].asString(), 1);
    // The row is still that of the old form, which names the price of leaving it.
    charge(call.role, pairList(row["evolutionNeed"]));
}

void sellCard(Call& call) {
    const auto card = removeOwned(call.role, Owned::Card, call.number("number"));
    // The price follows from experience alone: 250 experience at 50 percent brings 125 gold, and a
    // card that was never fed may bring nothing.
    grant(call.role, kGold, card["e"].asInt() * call.tables.rule("cardSalePercent") / 100);
}

void join(Registry& registry) {
    registry.action("SkillUpgrade", [](Call& call) { feed(call, Owned::Card, call.number("sid")); });
    registry.action("UpgradeEquip", [](Call& call) { feed(call, Owned::Equip, call.number("number")); });
    registry.action("SkillStrength", [](Call& call) { strengthen(call, Owned::Card); });
    registry.action("StrengthEquip", [](Call& call) { strengthen(call, Owned::Equip); });
    registry.action("SkillAdvanced", [](Call& call) { evolve(call, Owned::Card); });
    registry.action("AdvancedEquip", [](Call& call) { evolve(call, Owned::Equip); });
    registry.action("SkillSell", sellCard);
}

const Feature kDevelopment{"development", join};

}  // namespace
}  // namespace server
