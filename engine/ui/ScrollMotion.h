// How scrolled content moves along one axis: dragged, flung, bounced back or sent somewhere.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"

namespace kx::ui {

enum class Axis { Horizontal, Vertical };

/// A finger that has strayed less far than this is still tapping.
constexpr float kDragSlop = 10;

constexpr float along(Axis axis, Vec2 point) {
    return axis == Axis::Horizontal ? point.x : point.y;
}
constexpr float along(Axis axis, Size size) {
    return axis == Axis::Horizontal ? size.width : size.height;
}

/// The offset is where the content's bottom left corner stands in the view, so it is 0 or less.
/// Content smaller than the view rests at its top or its left.
class ScrollMotion {
public:
    /// `moved` hears of every change of the offset.
    ScrollMotion(Object* owner, std::function<void()> moved) : moved_(std::move(moved)), frames_(owner) {}

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    bool bounces() const { return bounces_; }
    void setBounce(bool bounces) { bounces_ = bounces; }
    /// Keeps the distance scrolled from the start as far as the new sizes allow.
    void setSizes(Size view, Size content);

    Vec2 offset() const;
    /// The offsets along the axis that show the top (or left) and the bottom (or right) of the content.
    float start() const;
    float end() const;

    /// Goes to an offset along the axis, at once or slowing down over that time; `arrived` is called if it gets there.
    void scrollTo(float offset, float seconds = 0, std::function<void()> arrived = {});

    /// A finger's way, in the view's coordinates. It becomes a drag once it has gone far enough along the axis.
    void grab(Vec2 finger);
    void follow(Vec2 finger);
    void release();
    /// True from the start of a drag until the next grab.
    bool hasDragged() const { return dragged_; }
    bool isHeld() const { return state_ == State::Held; }

private:
    enum class State { Resting, Held, Coasting, Gliding };

    void enter(State state);
    void step(float seconds);
    void coast(float seconds);
    void glide(float seconds);
    void moveTo(float position);
    float clamped(float position) const;

    std::function<void()> moved_;
    ScheduledCall frames_;
    Axis axis_ = Axis::Vertical;
    bool bounces_ = true;
    Size view_;
    Size content_;
    State state_ = State::Resting;
    float position_ = 0;
    float speed_ = 0;  // Points a second.

    float finger_ = 0;
    float positionLastFrame_ = 0;
    bool dragged_ = false;

    struct Glide {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
        std::function<void()> arrived;
    } glide_;
};

}  // namespace kx::ui
