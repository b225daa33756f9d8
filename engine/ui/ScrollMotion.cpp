#include "engine/ui/ScrollMotion.h"

#include <utility>

namespace kx::ui {
namespace {

constexpr float kOverdragShare = 0.4f;  // How much of the finger's way the content follows beyond its ends.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kFriction = 4;  // The speed falls by the factor e this many times a second.
constexpr float kOverrunFriction = 40;
constexpr float kRestSpeed = 30;
constexpr float kSpringBackSeconds = 0.25f;

}  // namespace

void ScrollMotion::setAxis(Axis axis) {
    axis_ = axis;
    scrollTo(start());
}

void ScrollMotion::setSizes(Size view, Size content) {
    const float oldStart = start();
    view_ = view;
    content_ = content;
    const float shift = start() - oldStart;
    glide_.from += shift;
    glide_.to = clamped(glide_.to + shift);
    positionLastFrame_ += shift;
    moveTo(clamped(position_ + shift));
}

Vec2 ScrollMotion::offset() const {
    return axis_ == Axis::Horizontal ? Vec2{position_, 0} : Vec2{0, position_};
}

float ScrollMotion::start() const {
    return axis_ == Axis::Horizontal ? 0 : view_.height - content_.height;
}

float ScrollMotion::end() const {
    return axis_ == Axis::Horizontal ? std::min(0.0f, view_.width - content_.width) : std::max(0.0f, start());
}

void ScrollMotion::scrollTo(float offset, float seconds, std::function<void()> arrived) {
    if (seconds > 0) {
        glide_ = {position_, clamped(offset), seconds, 0, std::move(arrived)};
        enter(State::Gliding);
        return;
    }
    enter(State::Resting);
    moveTo(clamped(offset));
    if (arrived) arrived();
}

void ScrollMotion::grab(Vec2 finger) {
    finger_ = along(axis_, finger);
    positionLastFrame_ = position_;
    speed_ = 0;
    dragged_ = false;
    enter(State::Held);
}

void ScrollMotion::follow(Vec2 finger) {
    const float way = along(axis_, finger) - finger_;
    if (!isHeld() || (!dragged_ && std::abs(way) < kDragSlop)) return;
    dragged_ = true;
    finger_ += way;
    if (!bounces_) return moveTo(clamped(position_ + way));
    const float free = clamped(position_) + (position_ - clamped(position_)) / kOverdragShare + way;
    moveTo(clamped(free) + (free - clamped(free)) * kOverdragShare);
}

void ScrollMotion::release() {
    if (isHeld()) enter(State::Coasting);
}

void ScrollMotion::enter(State state) {
    state_ = state;
    if (state == State::Resting) {
        frames_.cancel();
    } else if (!frames_.isActive()) {
        frames_.everyFrame([this](float seconds) { step(seconds); });
    }
}

void ScrollMotion::step(float seconds) {
    if (seconds <= 0) return;
    if (state_ == State::Held) {
        const float speed = (position_ - std::exchange(positionLastFrame_, position_)) / seconds;
        speed_ = std::lerp(speed_, speed, kSpeedSmoothing);
    } else if (state_ == State::Coasting) {
        coast(seconds);
    } else {
        glide(seconds);
    }
}

void ScrollMotion::coast(float seconds) {
    const bool overrun = position_ != clamped(position_);
    speed_ *= std::exp(-(overrun ? kOverrunFriction : kFriction) * seconds);
    if (std::abs(speed_) < kRestSpeed) return scrollTo(position_, overrun ? kSpringBackSeconds : 0);
    const float next = position_ + speed_ * seconds;
    if (!bounces_ && next != clamped(next)) return scrollTo(next);
    moveTo(next);
}

void ScrollMotion::glide(float seconds) {
    glide_.elapsed += seconds;
    if (glide_.elapsed >= glide_.seconds) return scrollTo(glide_.to, 0, std::exchange(glide_.arrived, {}));
    const float left = 1 - glide_.elapsed / glide_.seconds;
    moveTo(std::lerp(glide_.to, glide_.from, left * left * left));
}

void ScrollMotion::moveTo(float position) {
    position_ = position;
    moved_();
}

float ScrollMotion::clamped(float position) const {
    return std::clamp(position, std::min(start(), end()), std::max(start(), end()));
}

}  // namespace kx::ui
