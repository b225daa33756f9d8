// The seeded monkey: random deeds all over the game against a server that fails at random, and now and then the
// way home, which the player must always have.
#pragma once

#include <cstdint>

#include "tests/driver/stage/Stage.h"

namespace drive {

struct MonkeyOptions {
    std::uint32_t seed = 1;
    long steps = 1000;
    /// How to start this program, for the line that tells how to play a failed run again.
    std::string program = "kelvoraxe-drive";
};

/// Plays that many steps and prints a summary. False, with the seed, the step, a screenshot and how to replay it,
/// when the client fails or the player is trapped.
bool playMonkey(Stage& stage, const MonkeyOptions& options);

}  // namespace drive
