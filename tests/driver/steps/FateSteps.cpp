// Soul refining for one socket, without the way through the soul weapon.
#include "tests/driver/client/Client.h"
#include "tests/driver/script/Vocabulary.h"
#include "ui/growth/fates/SoulPearlLayer.h"

namespace drive {
namespace {

const Step kOpenRefining("open soul refining", "SOCKET", [](Words& words) {
    kx::SoulPearlLayer::open(words.integer());
    runFrame();
});

}  // namespace
}  // namespace drive
