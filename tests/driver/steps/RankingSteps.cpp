// The two lists of players that nothing in the game opens.
#include "core/net/KAAction.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/script/Vocabulary.h"
#include "ui/missions/rankings/RankLayer.h"

namespace drive {
namespace {

const Step kOpenArenaRanking("open arena ranking", "", [](Words&) {
    kx::showWindow(kx::RankLayer::create());
    runFrame();
});

/// The ladder's window, which must be open, shows the reply.
const Step kOpenLadderRankers("open ladder rankers", "", [](Words&) {
    kx::KAAction::GetLadderList(0, 29);
    runFrame();
});

}  // namespace
}  // namespace drive
