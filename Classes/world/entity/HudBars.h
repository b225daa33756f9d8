// Tells the fight HUD's health and mana bars what to show.
#pragma once

#include <string>

namespace kx::HudBars {

/// The values of "role" and "mode" in the "PostReduceBlood" and "PostReduceMagic" notifications.
enum class Bar { Player = 1, Boss = 2, Monster = 3, Opponent = 4 };
enum class Mode { Set = 1, MoveTo = 2, Start = 3 };

/// Whose bar it is.
struct Owner {
    int roleId = 0;
    std::string name{};
    int showLevel = 1;
    int barCount = 1;
};

void startHealth(Bar bar, const Owner& owner, int maximum, int value);
void moveHealth(Bar bar, int value);
void startMana(Bar bar, int maximum);
void moveMana(Bar bar, int value);

}  // namespace kx::HudBars
