/*
 * Finds the widget under a touch by searching the node tree from front to back, and lets the press
 * begun there follow the finger until the touch ends or the layer leaves the scene.
 */
#include "engine/ui/WidgetLayer.h"

#include <ranges>

namespace kx::ui {
namespace {

Widget* topWidgetBelow(const Node& parent, Vec2 world) {
    for (Node* child : parent.children() | std::views::reverse) {
        // Skipping a child skips its whole subtree, so nothing under a hidden node can be hit.
        if (!child->isVisible() || dynamic_cast<WidgetLayer*>(child)) continue;
        if (Widget* inner = topWidgetBelow(*child, world)) return inner;
        auto* widget = dynamic_cast<Widget*>(child);
        // A widget that takes touches itself is passed over, but its children have been searched
        // by now.
        const bool servesItself = child->isTouchEnabled();
        if (widget && !servesItself && widget->isHitBy(world)) return widget;
    }
    return nullptr;
}

}  // namespace

WidgetLayer::WidgetLayer(int touchPriority) {
    Layer::setTouchPriority(touchPriority);
    setTouchEnabled(true);
}

Widget* WidgetLayer::widgetAt(Vec2 world) {
    return topWidgetBelow(*this, world);
}

bool WidgetLayer::onTouchBegan(const Touch& touch) {
    Widget* target = widgetAt(touch.location);
    if (target) press_.begin(target, touch);
    return target != nullptr;
}

Node* WidgetLayer::touchedPart(Vec2 world) {
    Node* widget = widgetAt(world);
    return widget ? widget : this;
}

void WidgetLayer::onExit() {
    press_.cancel();
    Layer::onExit();
}

}  // namespace kx::ui
