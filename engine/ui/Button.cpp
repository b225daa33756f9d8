/*
 * Draws buttons whose look follows from whether they are bright, pressed or focused. `draw` picks
 * a picture with `shownSkin`, tints it, and lets `drawTitle` lay the icon and the title on top.
 * The title is not a child, so it is set up and visited by hand at each draw. `ControlButton`
 * wraps all this in a zoom.
 */
#include "engine/ui/Button.h"

namespace kx::ui {
namespace {

constexpr float kPressedShade = 0.8f;
constexpr float kTitleMargin = 10;
constexpr float kTitleLift = 1;  // Buttons are drawn with a lip along their lower edge.
constexpr float kTitleSink = 2;
constexpr uint8_t kDimmedTitleOpacity = 170;
constexpr float kTouchZoom = 1.1f;

}  // namespace

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    auto* button = make<Button>();
    button->setPictures(normal, pressed, disabled);
    return button;
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setPicture(normal);
    setPressedPicture(pressed);
    setDisabledPicture(disabled);
}

// The label is made when first asked for, so `title_` stays null on a button without text.
Label* Button::title() {
    if (!title_) {
        title_ = Label::create();
        title_->setBold(true);
    }
    return title_;
}

const Skin& Button::shownSkin() const {
    // Not being bright outranks being pressed or focused, and a state without a picture falls back
    // to the normal one.
    if (!isBright()) return disabled_ ? disabled_ : skin();
    return (isPressed() || isFocused()) && pressed_ ? pressed_ : skin();
}

void Button::draw(Renderer& renderer, const Placement& placement) {
    Color tint = disabled_ ? color() : shownColor();
    // The shade stands in for a missing pressed picture; focus alone does not darken.
    if (isBright() && isPressed() && !pressed_) tint = dimmed(tint, kPressedShade);
    shownSkin().draw(renderer, placement, localBounds(), stretch(), tint);
    drawTitle(renderer, placement);
}

void Button::drawTitle(Renderer& renderer, const Placement& placement) {
    // At rest the offset is +1; pressed it is 1 - 2 = -1, so icon and title sink by 2 together.
    const Vec2 centre = localBounds().centre() + Vec2{0, kTitleLift - (isPressed() && isBright() ? kTitleSink : 0)};
    const Rect iconBox{centre - icon_.size().centre(), icon_.size()};
    icon_.draw(renderer, placement, iconBox, Stretch::Scale, isBright() ? kWhite : dimmed(kWhite));
    if (!title_) return;
    // Colour, opacity, width limit and position are written at each draw, so values set directly
    // on `title()` do not last. Colours belong in `setTextColor` and `setFocusedTextColor`.
    title_->setColor(isFocused() && isBright() ? focusedTitleColor_.value_or(titleColor_) : titleColor_);
    title_->setOpacity(isBright() ? 255 : kDimmedTitleOpacity);
    title_->setMaxWidth(width() - 2 * kTitleMargin);
    title_->setPosition(centre);
    title_->visit(renderer, placement);
}

Widget* Button::cloneKind() const {
    auto* copy = withSamePicture<Button>();
    copy->pressed_ = pressed_;
    copy->disabled_ = disabled_;
    copy->icon_ = icon_;
    // The copy gets a label of its own, or a new text on one button would show on both.
    copy->title_ = title_ ? title_->clone<Label>() : nullptr;
    copy->titleColor_ = titleColor_;
    copy->focusedTitleColor_ = focusedTitleColor_;
    return copy;
}

ControlButton* ControlButton::create(std::string_view picture, int touchPriority, TapHandler handler) {
    auto* button = make<ControlButton>();
    button->setOriginAtAnchor(false);
    button->setStretch(Stretch::NineSlice);
    button->setPicture(picture);
    button->takeTouchesAt(touchPriority);
    button->onTap(std::move(handler));
    return button;
}

void ControlButton::drawSubtree(Renderer& renderer, const Placement& own, const Placement& forChildren) {
    const float zoom = zooms_ && isPressed() ? kTouchZoom : 1;
    // The shift keeps the centre in place: at width 100 and zoom 1.1, x = 50 goes to 55 - 5 = 50.
    // Children get the same transform, because they are placed from the button's own corner.
    const Transform zoomed = own.toWorld * Transform{{zoom, 0}, {0, zoom}, size().centre() * (1 - zoom)};
    Button::drawSubtree(renderer, {zoomed, own.opacity}, {zoomed, forChildren.opacity});
}

}  // namespace kx::ui
