/*
 * Draws from the C library's 48-bit generator, whose state belongs to the whole process: any other
 * `lrand48` call would shift the sequence.
 */
#include "core/util/RandomManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Singleton.h"
#include "engine/base/WallClock.h"

namespace kx {

RandomManager::RandomManager() {
    setSeed(WallClock::seconds());
}

RandomManager* RandomManager::getInstance() {
    return &singleton<RandomManager>();
}

void RandomManager::setSeed(int64_t seed) {
    srand48(static_cast<long>(seed));
}

int RandomManager::next() {
    return static_cast<int>(lrand48());
}

int RandomManager::getRandomInt(int a, int b) {
    if (a == b) return a;
    // In 64 bits the distance between far bounds cannot overflow. Bounds 3 and 7 give 3 + draw %
    // 4, so 3 to 6.
    const int64_t low = std::min(a, b);
    return static_cast<int>(low + next() % (std::max(a, b) - low));
}

float RandomManager::getRandomZeroOne() {
    return static_cast<float>(next()) * 0x1p-31f;
}

}  // namespace kx
