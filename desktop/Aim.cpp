/*
 * Presses a node through the runtime's ordinary touch path, then asks the dispatcher who claimed
 * the finger, to learn whether the target or something else took it.
 */
#include "desktop/Aim.h"

#include "engine/input/TouchDispatcher.h"

namespace desktop {
namespace {

using kx::Node;
using kx::Runtime::Finger;

bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

}  // namespace

void touchAt(Finger change, int finger, kx::Vec2 world) {
    kx::Runtime::touch(change, finger, kx::Director::instance().worldToPixel(world));
}

Node* pressUnlessCovered(Node& target, int finger, kx::Vec2 world) {
    // Keeps the target alive through its own handlers, so that it can still be asked whether it is
    // on stage.
    const kx::Ref<Node> keepAlive = &target;
    touchAt(Finger::Down, finger, world);
    // A handler that acts as soon as it is touched may have taken the target away.
    if (!target.isOnStage()) return nullptr;

    Node* cover = nullptr;
    for (Node* claimer : kx::TouchDispatcher::instance().claimersOf(finger)) {
        Node* touched = claimer->touchedPart(world);
        // Either may contain the other: a button's label, or the panel around it, counts as the
        // target.
        if (isWithin(touched, &target) || isWithin(&target, touched)) return nullptr;
        if (claimer->swallowsTouches()) cover = touched;
    }
    if (cover) touchAt(Finger::Cancelled, finger, world);
    return cover;
}

}  // namespace desktop
