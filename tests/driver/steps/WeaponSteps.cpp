// The earlier soul weapon window, which nothing in the game opens.
#include "tests/driver/client/Client.h"
#include "tests/driver/script/Vocabulary.h"
#include "ui/growth/horcrux/WeaponLayer.h"

namespace drive {
namespace {

const Step kOpenWeapon("open weapon window", "", [](Words&) {
    kx::showWindow(kx::WeaponLayer::create());
    runFrame();
});

}  // namespace
}  // namespace drive
