// One line of text that the player types: the widget, and the box that stands among plain nodes.
#pragma once

#include "engine/input/TextInput.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace kx::ui {

/// A tap starts the edit; the return key, a touch elsewhere or leaving the stage ends it. `setPicture` sets a
/// nine-slice background.
class TextField : public ImageView, private TextReceiver {
public:
    using Handler = std::function<void(const std::string& text)>;

    static TextField* create(Size size);
    TextField();
    ~TextField() override;

    const std::string& text() const { return text_; }
    /// Calls no handler.
    void setText(std::string text) override;
    using ImageView::setText;
    /// Shown while the field is empty.
    void setPlaceholder(std::string text);
    /// In characters; 0 is no limit.
    void setMaxLength(size_t characters) { maxLength_ = characters; }
    /// Shows a star for each character.
    void setPassword(bool password);
    void setFontSize(float points) { line_->setFontSize(points); }
    void setTextColor(Color color) override { textColor_ = color; }
    std::string displayedText() const override { return line_->text(); }

    bool isEditing() const;
    void beginEditing();
    void endEditing();
    void onBegin(Handler handler) { began_ = std::move(handler); }
    void onChange(Handler handler) { changed_ = std::move(handler); }
    void onEnd(Handler handler) { ended_ = std::move(handler); }

    void onExit() override;

protected:
    void draw(Renderer& renderer, const Placement& placement) override;
    void onTouchPhase(TouchPhase phase, const Touch& touch) override;
    Widget* cloneKind() const override;

private:
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void setComposition(std::string_view utf8) override;
    void editingEnded() override;
    Rect editingArea() const override { return worldBounds(); }

    bool showsPlaceholder() const { return text_.empty() && composition_.empty(); }
    void refreshLine();
    void lightCaret();
    void tell(Handler handler);

    std::string text_;
    std::string composition_;
    std::string placeholder_;
    Ref<Label> line_;
    Color textColor_ = palette::kText;
    size_t maxLength_ = 0;
    bool password_ = false;
    bool caretLit_ = false;
    Handler began_;
    Handler changed_;
    Handler ended_;
};

/// A text field that needs no widget layer: it has a touch priority of its own.
class EditBox : public TextField {
public:
    static EditBox* create(Size size, std::string_view background, int touchPriority);
};

}  // namespace kx::ui
