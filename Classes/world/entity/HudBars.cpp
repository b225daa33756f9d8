/*
 * Turns changes of health and mana into calls that notify the HUD. Starting a bar sends its
 * maximum first and then its value, so 500 of 800 goes out as Start 800 and Set 500.
 */
#include "world/entity/HudBars.h"

#include "core/net/KAAction.h"

namespace kx::HudBars {
namespace {

// Only a start names an owner; other health messages carry the role id -1.
void pushHealth(Mode mode, Bar bar, int value, const Owner& owner = {-1}) {
    KAAction::PushReduceBlood(static_cast<int>(mode), static_cast<int>(bar), static_cast<float>(value), owner.roleId,
                              owner.name, owner.showLevel, owner.barCount);
}

void pushMana(Mode mode, Bar bar, int value) {
    KAAction::PushReduceMagic(static_cast<int>(mode), static_cast<int>(bar), static_cast<float>(value));
}

}  // namespace

void startHealth(Bar bar, const Owner& owner, int maximum, int value) {
    pushHealth(Mode::Start, bar, maximum, owner);
    pushHealth(Mode::Set, bar, value);
}

void moveHealth(Bar bar, int value) {
    pushHealth(Mode::MoveTo, bar, value);
}

void startMana(Bar bar, int maximum) {
    pushMana(Mode::Start, bar, maximum);
    pushMana(Mode::Set, bar, maximum);
}

void moveMana(Bar bar, int value) {
    pushMana(Mode::MoveTo, bar, value);
}

}  // namespace kx::HudBars
