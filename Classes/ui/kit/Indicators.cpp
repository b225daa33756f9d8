/*
 * Draws small indicators out of pictures. Those that show a value redraw when it is set, and the
 * bar also slides towards a target on each frame. The looping hints run on named schedules that
 * swap the pictures of children made beforehand.
 */
#include "ui/kit/Indicators.h"

#include <fmt/format.h>

#include "core/util/StringUtil.h"
#include "engine/action/Actions.h"

namespace kx {
namespace {

constexpr float kHintStepSeconds = 0.2f;
constexpr int kArrowCount = 3;
constexpr std::string_view kDarkArrow = "shenling-dt002.png";
constexpr std::string_view kDarkDot = "page-circle-dark.png";

std::string arrowName(int index) {
    return fmt::format("anim_{}", index);
}

}  // namespace

void ImageNumber::SetNumber(int number) {
    constexpr size_t kMostDigits = 5;
    digits_ = std::to_string(std::max(number, 0));
    // Cuts from the front, so 1234567 is shown as 34567. A negative number has already become 0.
    if (digits_.size() > kMostDigits) digits_.erase(0, digits_.size() - kMostDigits);
    removeAllChildren();
    setFlow(ui::Flow::Row);
    for (const char digit : digits_)
        addChild(ui::ImageView::create(StringUtil::replace(pattern_, "%d", {&digit, 1})), 10);
}

bool BloodBar::init() {
    background_ = addChild(ui::ImageView::create());
    window_ = addChild(ui::Panel::create({}), 2);
    // The bar picture keeps its full size and is cut off by this panel, whose width alone shows
    // the value.
    window_->setClipsChildren(true);
    bar_ = window_->addChild(ui::ImageView::create());
    background_->setAnchor(kBottomLeft);
    bar_->setAnchor(kBottomLeft);
    scheduleUpdate();
    return true;
}

void BloodBar::LoadTextureBar(std::string_view background, std::string_view bar) {
    background_->setPicture(background);
    bar_->setPicture(bar);
    setSize(background_->size());
    // The window is measured against the background, so a new background needs the value drawn
    // again.
    showValue(value_);
}

void BloodBar::SetMaxValue(float maximum) {
    maximum_ = maximum;
    showValue(value_);
}

void BloodBar::SetValue(float value) {
    // The target moves along with the value, or `update` would slide the bar back to the old
    // target.
    target_ = value;
    showValue(value);
}

void BloodBar::showValue(float value) {
    value_ = value;
    const float share = maximum_ > 0 ? std::clamp(value / maximum_, 0.0f, 1.0f) : 0;
    // With a maximum of 200, a value of 50 and a background 120 wide, the window is 30 wide.
    window_->setSize({share * background_->width(), background_->height()});
}

void BloodBar::SetGroundTop(bool onTop) {
    background_->setZOrder(window_->zOrder() + (onTop ? 1 : -1));
}

void BloodBar::update(float) {
    constexpr float kStep = 3;
    // Clamping the target to one step around the value prevents overshooting: from 10 towards 20
    // gives 13, from 10 towards 12 gives 12.
    if (value_ != target_) showValue(std::clamp(target_, value_ - kStep, value_ + kStep));
}

void PagePoint::SetMaxValue(int count) {
    constexpr float kPitch = 1.5f;  // In dot widths.
    if (count <= 0) return;
    removeAllChildren();
    for (int i = 0; i < count; ++i) {
        ui::ImageView* dot = addChild(ui::ImageView::create(kDarkDot));
        // Spreads the dots evenly about x 0: three dots 20 wide stand at -30, 0 and 30, and the
        // row is 80 wide.
        dot->setPosition(
            {kPitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * dot->width(), dot->height()});
        setSize({(kPitch * static_cast<float>(count - 1) + 1) * dot->width(), dot->height()});
    }
}

void PagePoint::SetCurValue(int index) {
    current_ = index;
    // The cast relies on the children being image views, which is all that `SetMaxValue` adds. An
    // index outside the row leaves every dot dark.
    for (int i = 0; Node * dot : items()) {
        static_cast<ui::ImageView*>(dot)->setPicture(i++ == index ? "page-circle-light.png" : kDarkDot);
        dot->run(act::scaleTo(0.3f, 1));
    }
}

bool SkillUpdateAnimation::init() {
    constexpr float kSecondsBetweenBursts = 7;
    setSize({90, 90});
    picture_ = addChild(ui::ImageView::create("lianjiebc_1.png"));
    schedule("restart", kSecondsBetweenBursts, [this] { burst(); });
    // The schedule starts its bursts seven seconds apart, so the first one is started by hand.
    burst();
    return true;
}

void SkillUpdateAnimation::burst() {
    constexpr int kFrameCount = 8;
    frame_ = 1;
    // Eight frames of 0.2 seconds take about 1.6 seconds, well within the seven between bursts.
    // The last frame then stays until the next burst.
    schedule("step", kHintStepSeconds, [this] {
        picture_->setPicture(fmt::format("lianjiebc_{}.png", frame_));
        if (++frame_ > kFrameCount) unschedule("step");
    });
}

void UpdateIndicate::onEnter() {
    constexpr int kSpacing = 15;
    Panel::onEnter();
    // Entering the stage again would otherwise add a second set of arrows.
    removeAllChildren();
    for (int i = 0; i < kArrowCount; ++i) {
        // In a widget 80 wide the level arrows stand at x 40, 25 and 10, so the highest index is
        // furthest left.
        const Vec2 offset = rotated_ ? Vec2{0, kSpacing * i} : Vec2{-kSpacing * i, 0};
        ui::ImageView* arrow = addChildAt(ui::ImageView::create(kDarkArrow), Vec2{width() / 2, 0} + offset);
        arrow->setName(arrowName(i));
        arrow->setRotation(rotated_ ? 90 : 0);
    }
    schedule("step", kHintStepSeconds, [this] { lightNext(); });
}

void UpdateIndicate::lightNext() {
    setPicture(arrowName(lit_), kDarkArrow);
    // Steps the index down without going below zero: 0, 2, 1, 0. For level arrows the light thus
    // runs from left to right.
    lit_ = (lit_ + kArrowCount - 1) % kArrowCount;
    setPicture(arrowName(lit_), "shenling-dt001.png");
}

}  // namespace kx
