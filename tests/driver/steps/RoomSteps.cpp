// The dungeon rooms, which no button opens.
#include "tests/driver/client/Client.h"
#include "ui/missions/rooms/UIMultiCounterpartLayer.h"

namespace drive {
namespace {

const Step kOpenRooms("open rooms", "", [](Words&) {
    kx::showWindow(kx::UIMultiCounterpartLayer::create());
    runFrame();
});

}  // namespace
}  // namespace drive
