/*
 * Takes one finger from touching down to lifting, for the widget under it and the scrolling
 * widgets around it. Those are gathered from the inside out and see each move before the target
 * does. Whichever way the press ends, the scrollers are told first, and the target then hears of a
 * tap or a cancellation. Widgets are held weakly, so one that is destroyed meanwhile is skipped.
 */
#include "engine/ui/Press.h"

#include "engine/ui/ScrollLayer.h"
#include "engine/ui/Widget.h"

namespace kx::ui {
namespace {

/// A scroll layer gets its touches from the dispatcher and not from here, so only the finger's way tells.
bool scrollsLayerAround(const Node* node, const Touch& touch) {
    for (; node; node = node->parent()) {
        const auto* layer = dynamic_cast<const ScrollLayer*>(node);
        if (layer && std::abs(along(layer->axis(), touch.location - touch.start)) >= kDragSlop) return true;
    }
    return false;
}

}  // namespace

void Press::begin(Widget* target, const Touch& touch) {
    // Has to come before touch_ changes, as finish ignores a touch with another id.
    cancel();
    touch_ = touch;
    target_ = target;
    for (Node* node = target; node; node = node->parent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (!widget || !widget->isTouchable() || !widget->scrolls()) continue;
        scrollers_.emplace_back(widget);
        widget->scrollWith(TouchPhase::Began, touch);
    }
    target->handleTouch(TouchPhase::Began, touch);
}

void Press::move(const Touch& touch) {
    if (touch.id != touch_.id) return;
    touch_ = touch;
    // A copy, so the loop survives changes to the list during the calls.
    for (Widget* scroller : std::vector(scrollers_)) {
        if (scroller && scroller->scrollWith(TouchPhase::Moved, touch)) return yieldTo(scroller);
    }
    if (!target_) return;
    if (scrollsLayerAround(target_, touch)) return cancel(touch);
    target_->handleTouch(TouchPhase::Moved, touch);
}

void Press::end(const Touch& touch) {
    finish(touch, true);
}

void Press::cancel(const Touch& touch) {
    finish(touch, false);
}

void Press::finish(const Touch& touch, bool lifted) {
    if (touch.id != touch_.id) return;
    // Both members are emptied before any handler runs, so a handler that starts or cancels a
    // press finds none going on. The strong reference keeps the target alive through its own
    // handler.
    const Ref<Widget> target = std::exchange(target_, {}).get();
    for (Widget* scroller : std::exchange(scrollers_, {})) {
        if (scroller) scroller->scrollWith(TouchPhase::Ended, touch);
    }
    if (!target) return;
    const bool tapped = lifted && target->isOnStage() && target->isHitBy(touch.location);
    target->handleTouch(tapped ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Press::yieldTo(Widget* scroller) {
    // Taken out so that the cancelling ends the others but not this drag, then put back to get the
    // remaining moves and the end.
    std::erase(scrollers_, scroller);
    const WeakRef<Widget> winner = scroller;
    cancel();
    scrollers_ = {winner};
}

}  // namespace kx::ui
