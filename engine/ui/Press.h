// One finger on one widget, from touching down to lifting.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/input/Touch.h"

namespace kx::ui {

class Widget;

enum class TouchPhase {
    Began,
    Moved,
    Ended,      ///< Lifted inside the widget.
    Cancelled,  ///< Lifted outside it, or the touch became a scroll.
};

/// The scrolling views around the widget follow the finger too, and the first of them to drag takes it over.
class Press {
public:
    /// Cancels a press that is still going on, so that two fingers cannot tap two buttons at once.
    void begin(Widget* target, const Touch& touch);
    /// These ignore any other finger.
    void move(const Touch& touch);
    void end(const Touch& touch);
    void cancel(const Touch& touch);
    void cancel() { cancel(touch_); }

private:
    void finish(const Touch& touch, bool lifted);
    void yieldTo(Widget* scroller);

    Touch touch_;
    WeakRef<Widget> target_;
    std::vector<WeakRef<Widget>> scrollers_;
};

}  // namespace kx::ui
