// A hurried player's hand, which taps where something stands without waiting for the screen to settle.
#include <cmath>

#include "tests/driver/client/Client.h"
#include "tests/driver/client/Fingers.h"

namespace drive {
namespace {

const Step kSnap("snap", "TARGET", [](Words& words) {
    const kx::Vec2 at = Target(words.raw()).point();
    tap(Target(fmt::format("{},{}", std::lround(at.x), std::lround(at.y))));
});

}  // namespace
}  // namespace drive
