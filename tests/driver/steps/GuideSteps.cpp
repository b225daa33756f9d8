// Following the new-player guide by what it shows.
#include "engine/scene/Director.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/Fingers.h"
#include "tests/driver/script/Vocabulary.h"
#include "ui/kit/guide/NewguideLayer.h"

namespace drive {
namespace {

using namespace kx;

const NewguideLayer& activeGuide() {
    for (const Node* node : Target("NewguideLayer").all()) {
        if (const auto* guide = dynamic_cast<const NewguideLayer*>(node); guide && guide->isStepActive()) return *guide;
    }
    fail("no guide is on");
}

void tapAt(Vec2 point) {
    tap(Target(fmt::format("{:.0f},{:.0f}", point.x, point.y)));
}

/// Reads on through the guide's words, and returns the middle of the hole once it has come to rest.
Vec2 awaitHole() {
    Vec2 middle;
    eventually([&] {
        if (activeGuide().isSpeaking()) tapAt(visibleSize().centre());
        middle = activeGuide().hole().centre();
        runFor(0.3);
        const Rect hole = activeGuide().hole();
        if (hole.isEmpty() || hole.centre() != middle) fail("the guide points at nothing that keeps still");
    });
    return middle;
}

const Step kReadGuide("read guide", "", [](Words&) { awaitHole(); });

const Step kFollowGuide("follow guide", "", [](Words&) {
    tapAt(awaitHole());
    runFor(0.5);
});

const Expectation kGuided("guided", "", [](Words&) { activeGuide(); });

}  // namespace
}  // namespace drive
