#include "tests/driver/client/Fingers.h"

#include "desktop/Aim.h"
#include "engine/io/HttpClient.h"
#include "engine/ui/Button.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/Journal.h"
#include "tests/driver/client/Tree.h"

namespace drive {
namespace {

using kx::Node;
using kx::Vec2;
using kx::Runtime::Finger;

/// Something that bobs for ever is touched in mid-move after this long.
constexpr double kLongestWaitForRest = 1;

std::map<int, Vec2> fingersDown;

/// Whether a window around the target is still growing, or the target itself sliding.
bool movesDuringAFrame(const Target& target) {
    const auto whereabouts = [&] {
        const Node* parent = target.node().parent();
        return std::pair(target.point(), parent ? parent->worldTransform().xAxis : Vec2{});
    };
    const auto before = whereabouts();
    runFrame();
    const auto after = whereabouts();
    constexpr float kUnnoticed = 0.05f;
    return (after.first - before.first).length() > kUnnoticed || after.second != before.second;
}

/// A busy overlay, or a window in its closing animation. Any other cover is not touched twice, lest that dismiss it.
bool mayGoByItself(const Node& cover) {
    for (const Node* node = &cover; node; node = node->parent()) {
        if (node->hasActions()) return true;
    }
    return kx::HttpClient::instance().inFlight() > 0 || std::ranges::any_of(cover.children(), &Node::hasActions);
}

}  // namespace

Vec2 placeOf(int finger) {
    if (!fingersDown.contains(finger)) throw Fatal(fmt::format("finger {} is not down", finger));
    return fingersDown.at(finger);
}

void press(const Target& target, int finger) {
    if (fingersDown.contains(finger)) throw Fatal(fmt::format("finger {} is already down; add \"finger 2\"", finger));
    Vec2 point;
    if (target.isPoint()) {
        point = target.point();
        journal().playerActs();
        desktop::touchAt(Finger::Down, finger, point);
    } else {
        std::string lastingCover;
        eventually([&] {
            const double deadline = playTime() + kLongestWaitForRest;
            while (movesDuringAFrame(target) && playTime() < deadline) {
            }
            const auto* button = dynamic_cast<kx::ui::Button*>(&target.node());
            if (button && !button->isTouchable()) fail("{} is disabled", target.word());
            point = target.point();
            journal().playerActs();
            const Node* cover = desktop::pressUnlessCovered(target.node(), finger, point);
            if (!cover) return;
            if (mayGoByItself(*cover)) fail("{} is covered by {}", target.word(), pathOf(*cover));
            lastingCover = pathOf(*cover);
        });
        if (!lastingCover.empty()) fail("{} is covered by {}", target.word(), lastingCover);
    }
    fingersDown[finger] = point;
    runFrame();
}

void slide(Vec2 to, double seconds, int finger) {
    const Vec2 from = placeOf(finger);
    const auto frames = std::max(1L, std::lround(seconds * kFramesPerSecond));
    for (long frame = 1; frame <= frames; ++frame) {
        fingersDown[finger] = from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames));
        desktop::touchAt(Finger::Moved, finger, fingersDown[finger]);
        runFrame();
    }
}

void lift(int finger) {
    desktop::touchAt(Finger::Up, finger, placeOf(finger));
    fingersDown.erase(finger);
    runFrame();
}

void tap(const Target& target, int finger) {
    press(target, finger);
    runFrame();  // A press spans two frames, so that a world ticking at half the frame rate sees it.
    lift(finger);
}

}  // namespace drive
