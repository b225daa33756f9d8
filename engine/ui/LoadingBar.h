// A bar that is filled to a percentage, and one that the player sets.
#pragma once

#include "engine/ui/ImageView.h"

namespace kx::ui {

/// `setPicture` sets the filling. A nine-slice keeps both its ends as it shortens; a plain picture is cut off.
class LoadingBar : public ImageView {
public:
    static LoadingBar* create(std::string_view picture, float percent = 100);

    float percent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(float percent);
    using ImageView::setPercent;
    /// The picture behind the filling.
    void setTrack(std::string_view name) { track_ = findPicture(name); }
    /// Fills from the right.
    void setReversed(bool reversed) { reversed_ = reversed; }
    /// The percentage, rounded.
    std::string displayedText() const override;

protected:
    void draw(Renderer& renderer, const Placement& placement) override;
    Widget* cloneKind() const override { return copyBarTo(withSamePicture<LoadingBar>()); }
    LoadingBar* copyBarTo(LoadingBar* copy) const;

private:
    Skin track_;
    float percent_ = 100;
    bool reversed_ = false;
};

/// Goes to the whole percentage under the finger.
class Slider : public LoadingBar {
public:
    static Slider* create() { return make<Slider>(); }
    Slider() { setTouchable(true); }

    void setKnob(std::string_view name) { knob_ = findPicture(name); }
    /// Hears of the player's changes, not of `setPercent`.
    void onChange(std::function<void(int percent)> handler) { changed_ = std::move(handler); }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;
    Rect touchArea() const override;
    void onTouchPhase(TouchPhase phase, const Touch& touch) override;
    Widget* cloneKind() const override;

private:
    Skin knob_;
    std::function<void(int)> changed_;
};

}  // namespace kx::ui
