/*
 * Keeps the registered nodes sorted by priority, and an entry for each finger that is down with
 * the nodes that claimed it. A new touch collects its claimers; moves and the end go to those
 * alone. Handlers may register, unregister or cancel in the middle of a round, so the loops that
 * call them run over snapshots and check membership before each call.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Singleton.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Node.h"

namespace kx {
namespace {

bool holds(const std::vector<Node*>& nodes, const Node* node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

// Holds a reference to each node, so that one unregistered by an earlier handler still exists when
// the loop reaches it.
std::vector<Ref<Node>> snapshot(const std::vector<Node*>& nodes) {
    return {nodes.begin(), nodes.end()};
}

}  // namespace

TouchDispatcher& TouchDispatcher::instance() {
    return singleton<TouchDispatcher>();
}

void TouchDispatcher::began(int finger, Vec2 location) {
    // A finger that comes down again without having ended is cancelled first; otherwise two
    // entries would share its id.
    cancelled(finger);
    TextInput& input = TextInput::instance();
    if (input.receiver() && !input.receiver()->editingArea().contains(location)) input.submit();

    const Touch touch{finger, location, location, location};
    fingers_.push_back({touch, {}});
    for (const auto& node : snapshot(handlers_)) {
        if (!holds(handlers_, node) || !node->onTouchBegan(touch)) continue;
        // Looked up after the handler has run, since that may have cancelled the finger or, by
        // adding another, moved the entries in memory.
        Finger* down = find(finger);
        if (down && holds(handlers_, node)) down->claimers.push_back(node);
        if (!down || node->swallowsTouches()) return;
    }
}

void TouchDispatcher::moved(int finger, Vec2 location) {
    Finger* down = find(finger);
    if (!down) return;
    down->touch.previous = std::exchange(down->touch.location, location);
    tellClaimers(finger, &Node::onTouchMoved);
}

void TouchDispatcher::ended(int finger, Vec2 location) {
    Finger* down = find(finger);
    if (!down) return;
    down->touch.previous = std::exchange(down->touch.location, location);
    tellClaimers(finger, &Node::onTouchEnded);
    // Removed by id, because the handlers may have dropped or shifted the entry that was found
    // above.
    std::erase_if(fingers_, [finger](const Finger& each) { return each.touch.id == finger; });
}

void TouchDispatcher::cancelled(int finger) {
    const Finger* down = find(finger);
    if (!down) return;
    // Forgotten first, so that a handler may itself cancel touches.
    const Touch touch = down->touch;
    const auto claimers = snapshot(down->claimers);
    std::erase_if(fingers_, [finger](const Finger& each) { return each.touch.id == finger; });
    for (const auto& node : claimers) {
        if (holds(handlers_, node)) node->onTouchCancelled(touch);
    }
}

void TouchDispatcher::cancelAll() {
    while (!fingers_.empty()) cancelled(fingers_.back().touch.id);
}

std::vector<Node*> TouchDispatcher::claimersOf(int finger) const {
    const Finger* down = const_cast<TouchDispatcher*>(this)->find(finger);
    return down ? down->claimers : std::vector<Node*>{};
}

void TouchDispatcher::tellClaimers(int finger, void (Node::*event)(const Touch&)) {
    const Touch touch = find(finger)->touch;
    for (const auto& node : snapshot(find(finger)->claimers)) {
        const Finger* down = find(finger);
        if (down && holds(down->claimers, node)) (node.get()->*event)(touch);
    }
}

TouchDispatcher::Finger* TouchDispatcher::find(int finger) {
    const auto found = std::ranges::find(fingers_, finger, [](const Finger& each) { return each.touch.id; });
    return found == fingers_.end() ? nullptr : &*found;
}

void TouchDispatcher::add(Node* node) {
    if (holds(handlers_, node)) return;
    // The place found lies before equal priorities: adding C at 0 to A at -1 and B at 0 gives A,
    // C, B.
    handlers_.insert(std::ranges::lower_bound(handlers_, node->touchPriority(), {}, &Node::touchPriority), node);
}

void TouchDispatcher::reorder(Node* node) {
    if (std::erase(handlers_, node) > 0) add(node);
}

void TouchDispatcher::remove(Node* node) {
    std::erase(handlers_, node);
    // Claimers are bare pointers, so a node that leaves must also vanish from the fingers that are
    // still down.
    for (Finger& finger : fingers_) std::erase(finger.claimers, node);
}

}  // namespace kx
