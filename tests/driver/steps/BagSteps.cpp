// The bag's screens that have no icon on the HUD.
#include "tests/driver/client/Client.h"
#include "tests/driver/script/Vocabulary.h"
#include "ui/growth/bag/BackPackLayer.h"
#include "ui/growth/bag/BoardLayer.h"

namespace drive {
namespace {

using namespace kx;

const Step kOpenTabbedBag("open tabbed bag", "PAGE", [](Words& words) {
    showWindow(BackPackLayer::create())->createPage(static_cast<BackPackTab>(words.integer()));
    runFrame();
});

const Step kOpenBoard("open item board", "KIND CODE", [](Words& words) {
    const auto kind = static_cast<BoardKind>(words.integer());
    showWindow(BoardLayer::create())->SetItemInfo(kind, words.text());
    runFrame();
});

}  // namespace
}  // namespace drive
