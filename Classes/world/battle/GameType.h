// The kinds of world, as they are asked for and as they describe themselves, and the beat they all run on.
#pragma once

namespace kx {

constexpr int kTicksPerSecond = 30;

/// The world that `BattleManager::enterGame` builds.
enum class GameType {
    None = -1,
    City = 0,
    SinglePve = 1,
    MultiPve = 2,
    Arena = 3,
    Guide = 4,
    FriendPve = 5,
    Survival = 6,
    Ladder = 7,
    Duel = 8,
};

/// The rules a world plays by. Several game types share one, and the numbers differ from `GameType`'s.
enum class BattleType { None = 0, Pve = 1, Survival = 2, Arena = 3, Ladder = 4, Duel = 5, Guide = 6, City = 7 };

constexpr int kGuideLevelId = 100101;
constexpr int kArenaLevelId = 990101;
constexpr int kSurvivalLevelId = 990201;

}  // namespace kx
