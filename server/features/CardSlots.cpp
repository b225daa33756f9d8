// Wearing skill cards.
#include "server/Economy.h"
#include "server/Feature.h"
#include "server/Record.h"
#include "server/features/Cards.h"

namespace server {
namespace {

// `number` is that of the role's own copy; the copy's "id" leads to the table row.
const Json::Value& rowOf(Role& role, int number) {
    return role.tables().row("card", owned(role, Owned::Card, number)["id"]);
}

/// A card that is worn elsewhere changes places with what the slot holds.
void wear(Call& call) {
    const int number = call.number("sid");
    const int slot = call.numberIn("index", 0, kCardSlotCount - 1);
    const auto& card = rowOf(call.role, number);
    auto& slots = call.role[key::kCardSlots];
    require(slots[slot] != kShutSlot && card["type"] == kSlotTypes[slot] && suits(call.role, card), Code::NotAllowed);

    // With cards 7 and 9 in slots 0 and 1, wearing 7 in slot 1 leaves 9 and 7. This must precede
    // the next line, which overwrites what the slot held.
    if (const int from = indexOf(slots, number); from >= 0) slots[from] = slots[slot];
    slots[slot] = number;
    // Two worn cards may not share a "settingType". Looking after the change means that a card
    // just replaced no longer counts against its successor.
    for (int other = 0; other < kCardSlotCount; ++other) {
        if (other == slot || slots[other].asInt() <= 0) continue;
        require(rowOf(call.role, slots[other].asInt())["settingType"] != card["settingType"], Code::GroupWorn);
    }
}

const Feature kCardSlots{"cardSlots", [](Registry& registry) { registry.action("SkillChange", wear); }};

}  // namespace
}  // namespace server
