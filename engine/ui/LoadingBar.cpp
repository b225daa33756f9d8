/*
 * Draws a bar filled to a percentage, and a slider whose percentage follows the finger. The track
 * goes over the whole bounds, the filling over its share of the width, and a slider's knob on top
 * of both. The slider leaves it to setPercent to keep touches beyond its ends within the range.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/render/Renderer.h"

namespace kx::ui {

LoadingBar* LoadingBar::create(std::string_view picture, float percent) {
    auto* bar = make<LoadingBar>();
    bar->setPicture(picture);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::setPercent(float percent) {
    // NaN would pass through the clamp, as every comparison with it is false.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

std::string LoadingBar::displayedText() const {
    return std::to_string(std::lround(percent_));
}

void LoadingBar::draw(Renderer& renderer, const Placement& placement) {
    const Rect whole = localBounds();
    track_.draw(renderer, placement, whole, Stretch::NineSlice, kWhite);
    Rect filled = whole;
    filled.width *= percent_ / 100;
    // At 25 percent of a width of 200 the filling is 50 wide and, when reversed, starts 150 from
    // the left.
    if (reversed_) filled.x = whole.right() - filled.width;
    if (stretch() == Stretch::NineSlice) return skin().draw(renderer, placement, filled, stretch(), shownColor());
    // Other pictures keep their full size and are clipped, in world coordinates.
    renderer.pushClip(placement.toWorld.bounds(filled));
    ImageView::draw(renderer, placement);
    renderer.popClip();
}

LoadingBar* LoadingBar::copyBarTo(LoadingBar* copy) const {
    copy->track_ = track_;
    copy->percent_ = percent_;
    copy->reversed_ = reversed_;
    return copy;
}

void Slider::draw(Renderer& renderer, const Placement& placement) {
    LoadingBar::draw(renderer, placement);
    const Vec2 centre = localBounds().origin() + size().at({percent() / 100, 0.5f});
    knob_.draw(renderer, placement, {centre - knob_.size().centre(), knob_.size()}, Stretch::Scale, shownColor());
}

Rect Slider::touchArea() const {
    // Half a knob is added at each end, so the knob can be gripped at 0 and at 100.
    const Size area{width() + knob_.size().width, std::max(height(), knob_.size().height)};
    return {localBounds().centre() - area.centre(), area};
}

void Slider::onTouchPhase(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Cancelled) return;
    const float before = percent();
    // A touch 51 along a width of 200 is 25.5 percent, which becomes 26.
    setPercent(std::round((toLocal(touch.location).x - localBounds().x) / width() * 100));
    if (percent() == before) return;
    // Called through a copy, so the handler may replace itself.
    if (const auto handler = changed_) handler(static_cast<int>(percent()));
}

Widget* Slider::cloneKind() const {
    auto* copy = withSamePicture<Slider>();
    copy->knob_ = knob_;
    return copyBarTo(copy);
}

}  // namespace kx::ui
