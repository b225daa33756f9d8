// Push buttons: the widget, and the one that stands among plain nodes.
#pragma once

#include <optional>

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace kx::ui {

/// Touchable from the start. `setPicture` sets its normal picture, which is darkened for a state that has none.
class Button : public ImageView {
public:
    static Button* create(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});
    Button() { setTouchable(true); }

    void setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled = {});
    /// Shown while a finger is on it, and while it is focused.
    void setPressedPicture(std::string_view name) { pressed_ = findPicture(name); }
    /// Shown while it is not bright.
    void setDisabledPicture(std::string_view name) { disabled_ = findPicture(name); }
    std::string displayedPicture() const override { return shownSkin().name(); }

    /// The title, which shrinks to fit the button.
    void setText(std::string text) override { title()->setText(std::move(text)); }
    using ImageView::setText;
    void setTextColor(Color color) override { titleColor_ = color; }
    void setFocusedTextColor(Color color) { focusedTitleColor_ = color; }
    /// For its font size and outline. It is a part of the button, not a child.
    Label* title();
    std::string displayedText() const override { return title_ ? title_->text() : std::string(); }
    /// A picture as the title.
    void setIcon(std::string_view name) { icon_ = findPicture(name); }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;
    Widget* cloneKind() const override;

private:
    const Skin& shownSkin() const;
    void drawTitle(Renderer& renderer, const Placement& placement);

    Skin pressed_;
    Skin disabled_;
    Skin icon_;
    Ref<Label> title_;
    Color titleColor_ = palette::kText;
    std::optional<Color> focusedTitleColor_;
};

/// A nine-slice button that needs no widget layer: it has a touch priority of its own (`setTouchPriority`).
/// Its children are placed from its bottom left corner, and it swells under the finger.
class ControlButton : public Button {
public:
    /// As large as its picture until `setSize`.
    static ControlButton* create(std::string_view picture, int touchPriority, TapHandler handler = {});

    void setZoomsOnTouch(bool zooms) { zooms_ = zooms; }

protected:
    void drawSubtree(Renderer& renderer, const Placement& own, const Placement& forChildren) override;

private:
    bool zooms_ = true;
};

}  // namespace kx::ui
