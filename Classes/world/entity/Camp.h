// The sides of a fight.
#pragma once

namespace kx {

enum class Camp { None = -1, Players = 1, Monsters = 2, Traps = 3, Neutral = 4 };

/// Whether `mine` seeks out `other`. Traps and neutrals can be struck, but nobody aims at them.
constexpr bool isEnemyCamp(Camp mine, Camp other) {
    return other != mine && other != Camp::Traps && other != Camp::Neutral;
}

}  // namespace kx
