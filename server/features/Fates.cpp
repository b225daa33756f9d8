// Fates: hunted into a temporary bag, picked up or sold, then inlaid in the soul weapon and fed to one another.
#include <fmt/format.h>

#include "server/Economy.h"
#include "server/Feature.h"
#include "server/Fighter.h"
#include "server/Keys.h"
#include "server/Record.h"

namespace server {
namespace {

constexpr auto kTemporaryBag = "tb";  // Without gaps. The client follows it by "tempBagChange" alone.
// One number for each seer: 0 is asleep, anything else awake.
constexpr auto kSeers = "eb";
constexpr auto kFreeHunts = "fr";
constexpr int kTemporaryBagSize = 18;
constexpr int kSeerCount = 5;
constexpr int kPageSize = 16;

enum Hunt { AtSeer, OneKey, DiamondLight };
enum Scope { One, All };

// The form in which a fate is stored and sent, such as "12_340_1" for a locked fate 12 with 340
// experience. parseFateCell reads it back.
std::string textOf(const FateCell& cell) {
    return fmt::format("{}_{}_{}", cell.id, cell.experience, cell.locked ? 1 : 0);
}

// Both an empty text and kNoFate stand for no fate, and so does a null, which is what reading past
// the end of a list gives.
bool holdsFate(const Json::Value& text) {
    return text.isString() && text != "" && text != kNoFate;
}

// The cells are const here, so an index past the end reads as null without growing the list, and
// is refused as NotFound like an empty cell.
FateCell fateIn(const Json::Value& cells, int index) {
    require(index >= 0 && holdsFate(cells[index]), Code::NotFound);
    return parseFateCell(cells[index].asString());
}

// The list is flat: indexes and texts take turns, two entries for each change.
void report(Call& call, const char* list, int index, const Json::Value& text) {
    call.data[list].append(index);
    call.data[list].append(text);
}

std::string drawFate(Call& call, int seer) {
    const auto& odds = call.tables.ruleValue("seerOdds")[seer];
    int quality = 0;
    // Each quality takes its share off the roll until nothing is left. With odds of 60, 30 and 10,
    // a roll of 75 leaves 15, then -15, and stops at quality 1. The last quality takes whatever
    // remains, even if the odds add up to less than 100.
    for (int roll = call.world.random(1, 100); quality + 1 < sizeOf(odds); ++quality) {
        roll -= odds[quality].asInt();
        if (roll <= 0) break;
    }
    auto candidates = array();
    for (const auto& fate : call.tables.rows("fate")) {
        // The index of the odds is the "color" of the fates that they stand for.
        if (fate["color"].asInt() == quality) candidates.append(fate["id"]);
    }
    require(!candidates.empty(), Code::NotFound);
    return call.world.pick(candidates).asString();
}

bool isFree(const Call& call, int seer) {
    return seer == 0 && call.role.number(kFreeHunts) > 0;
}

// Seers count from 0 but the rows of the table from 1, hence the shift.
int priceOf(const Call& call, int seer) {
    return isFree(call, seer) ? 0 : call.tables.row("extractFate", seer + 1)["needCoin"].asInt();
}

bool hasRoom(const Role& role) {
    return sizeOf(role.record()[kTemporaryBag]) < kTemporaryBagSize;
}

// The highest seer awake. It falls back to the first without looking whether that one is awake;
// consult() checks it.
int brightestSeer(const Role& role) {
    int seer = kSeerCount - 1;
    while (seer > 0 && role.record()[kSeers][seer].asInt() == 0) --seer;
    return seer;
}

/// Every seer but the first falls asleep after a reading, and each may wake the next.
void consult(Call& call, int seer) {
    Role& role = call.role;
    require(role[kSeers][seer].asInt() != 0, Code::NotAllowed);
    require(hasRoom(role), Code::BagFull);
    if (isFree(call, seer)) {
        increase(role[kFreeHunts], -1);
    } else {
        charge(role, kGold, priceOf(call, seer));
    }
    // A fresh fate is written as its id and no experience, without the lock part that textOf()
    // adds.
    const std::string text = drawFate(call, seer) + "_0";
    // The size before the append is the index of the new cell, so the report has to come first.
    report(call, "tempBagChange", sizeOf(role[kTemporaryBag]), text);
    role[kTemporaryBag].append(text);

    // The first seer stays awake, so there is always one to go back to.
    if (seer > 0) role[kSeers][seer] = 0;
    // The chance is listed under the seer just consulted. The last seer has no next one to wake.
    if (seer + 1 < kSeerCount && call.world.chance(call.tables.ruleValue("seerWakesNextPercent")[seer].asInt()))
        role[kSeers][seer + 1] = 1;
    role.emit({"fateHunted"});
}

void hunt(Call& call) {
    Role& role = call.role;
    switch (call.numberIn("type", AtSeer, DiamondLight)) {
        case AtSeer: consult(call, call.numberIn("position", 0, kSeerCount - 1)); break;
        // The first reading is made without a check, so a full bag or missing gold is reported as
        // an error. After that the loop ends quietly when either runs out. Seers change with each
        // reading, so the price is asked anew; a free hunt costs 0 and goes on without gold.
        case OneKey: do { consult(call, brightestSeer(role));
            } while (hasRoom(role) && holding(role, kGold) >= priceOf(call, brightestSeer(role)));
            break;
        default:
            // Diamonds wake the last seer directly, and are refused when it is already awake and
            // there would be nothing to buy.
            require(role[kSeers][kSeerCount - 1].asInt() == 0, Code::NotAllowed);
            charge(role, kDiamonds, call.tables.row("extractFate", kSeerCount)["needMoney"].asInt());
            role[kSeers][kSeerCount - 1] = 1;
    }
}

/// Offers the requested cells of the temporary bag to `take`, and closes the bag up over those it took.
int takeFromTemporaryBag(Call& call, const std::function<bool(const FateCell&)>& take) {
    // A copy, so the indexes stay those of the bag as it was when the request came, whatever
    // `take` does to the role.
    const Json::Value before = call.role[kTemporaryBag];
    const bool takesAll = call.numberIn("type", One, All) == All;
    const int position = takesAll ? 0 : call.number("position");
    // A single cell must hold a fate. Taking all from an empty bag is no error, and returns 0.
    if (!takesAll) fateIn(before, position);
    auto kept = array();
    for (int index = 0; index < sizeOf(before); ++index) {
        if ((takesAll || index == position) && take(fateIn(before, index))) {
            report(call, "tempBagChange", index, kNoFate);
        } else {
            kept.append(before[index]);
        }
    }
    call.role[kTemporaryBag] = kept;
    return sizeOf(before) - sizeOf(kept);
}

void pickUp(Call& call) {
    bool overflows = false;
    const int taken = takeFromTemporaryBag(call, [&](const FateCell& fate) {
        const auto& bag = call.role[key::kFateBag];
        // There is room if a cell has been emptied or the list is still shorter than the bag's
        // size. Once one fate finds none, nothing more is granted, so the later ones find none
        // either and the flag stays set.
        overflows = !contains(bag, kNoFate) && sizeOf(bag) >= call.role.number(key::kFateBagSize);
        if (!overflows) grant(call.role, fate.id);
        return !overflows;
    });
    if (!overflows) return;
    // Nothing moved is a failure; some moved is a success with a code that tells the client that
    // fates were left behind.
    require(taken > 0, Code::BagFull);
    call.code = Code::PartlyDone;
}

void sell(Call& call) {
    takeFromTemporaryBag(call, [&](const FateCell& fate) {
        const int price = call.tables.row("fate", fate.id)["sellCoin"].asInt();
        if (price > 0) grant(call.role, kGold, price);
        // A negative price marks a fate that cannot be sold, which stays in the bag. A price of 0
        // lets it go for nothing.
        return price >= 0;
    });
}

void wear(Call& call, int socket, const FateCell& fate) {
    call.role[key::kWornFates][socket] = textOf(fate);
    report(call, "jewelChange", socket, textOf(fate));
}

/// A fate that was in the socket takes the new one's place in the bag.
void inlay(Call& call) {
    const int socket = call.numberIn("index", 0, kBodyPartCount - 1);
    const int position = call.number("position");
    const FateCell fate = fateIn(call.role[key::kFateBag], position);
    // A copy, since wear() overwrites the socket. A socket that reads kNoFate takes no fate at
    // all, while one that is merely bare passes and leaves kNoFate in the bag.
    const Json::Value former = call.role[key::kWornFates][socket];
    require(former != kNoFate, Code::NotAllowed);
    call.role[key::kFateBag][position] = holdsFate(former) ? former : kNoFate;
    wear(call, socket, fate);
}

/// "flag" is one cell of the bag, or a page counted from 1. Feeding stops at the top level, so nothing is wasted.
void feed(Call& call) {
    auto& bag = call.role[key::kFateBag];
    const int socket = call.numberIn("index", 0, kBodyPartCount - 1);
    FateCell worn = fateIn(call.role[key::kWornFates], socket);
    const auto& row = call.tables.row("fate", worn.id);
    // Captures the worn fate by reference, so the level is worked out afresh after each meal.
    const auto isSated = [&] { return fateLevel(row, worn.experience) >= sizeOf(row["levelUpExp"]); };
    require(!isSated(), Code::FateAtTopLevel);

    const bool wholePage = call.numberIn("type", One, All) == All;
    const int flag = call.numberIn("flag", wholePage ? 1 : 0, call.role.number(key::kFateBagSize));
    // Page 2 covers the cells 16 to 31. The end is cut to the bag's length, so a page or cell
    // beyond it yields nothing and ends as NotFound.
    const int first = wholePage ? (flag - 1) * kPageSize : flag;
    const int end = std::min(first + (wholePage ? kPageSize : 1), sizeOf(bag));
    int eaten = 0;
    bool metLock = false;
    for (int index = first; index < end && !isSated(); ++index) {
        if (!holdsFate(bag[index])) continue;
        const FateCell fodder = fateIn(bag, index);
        // Locked fates are passed over, but remembered, so that a meal of nothing can name the
        // lock as the reason.
        metLock |= fodder.locked;
        if (fodder.locked) continue;
        worn.experience += call.tables.row("fate", fodder.id)["basicExp"].asInt() + fodder.experience;
        bag[index] = kNoFate;
        ++eaten;
    }
    require(eaten > 0, metLock ? Code::FateLocked : Code::NotFound);
    // Until here the worn fate was a local copy; this stores the experience it gained.
    wear(call, socket, worn);
    call.role.emit({event::kFateRefined, worn.id, eaten});
}

void toggleLock(Call& call) {
    const int index = call.number("index");
    FateCell fate = fateIn(call.role[key::kFateBag], index);
    fate.locked = !fate.locked;
    call.role[key::kFateBag][index] = textOf(fate);
    report(call, "jewelBagChange", index, textOf(fate));
}

void join(Registry& registry) {
    registry.action("GetJewel", hunt);
    registry.action("PickUpJewel", pickUp);
    registry.action("SellJewel", sell);
    registry.action("FillInJewel", inlay);
    registry.action("UpgradeJewel", feed);
    registry.action("LockJewel", toggleLock);
    registry.onNewDay += [](Role& role) {
        // The count is set, not added to, so unused free hunts do not pile up.
        role[kFreeHunts] = role.tables().rule("freeFateHunts");
        // Only a role without seers gets them, with the first one awake. Others keep those they
        // have woken.
        if (role[kSeers].empty()) role[kSeers] = array({1, 0, 0, 0, 0});
    };
}

const Feature kFates{"fates", join};

}  // namespace
}  // namespace server
