// The one source of chance for game rules. Two duelling clients seed it alike and must then draw alike, so what is
// only seen or heard draws from `VisualRandom` instead.
#pragma once

#include <cstdint>

namespace kx {

class RandomManager {
public:
    /// Seeded with the time of day on first use.
    static RandomManager* getInstance();

    void setSeed(int64_t seed);
    /// From the smaller bound up to, but not including, the larger; equal bounds give that bound without a draw.
    int getRandomInt(int a, int b);
    /// From 0 to 1; the very largest draws round to 1.
    float getRandomZeroOne();
    /// One raw draw, 0 to 2^31 - 1.
    int next();

    RandomManager();
};

}  // namespace kx
