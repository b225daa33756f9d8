#include "engine/ui/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"

namespace kx::ui {
namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::string_view kBlink = "caret";

}  // namespace

TextField* TextField::create(Size size) {
    auto* field = make<TextField>();
    field->setSize(size);
    return field;
}

TextField::TextField() : line_(Label::create()) {
    line_->setAnchor({0, 0.5f});
    setStretch(Stretch::NineSlice);
    setTouchable(true);
}

TextField::~TextField() {
    ended_ = nullptr;
    endEditing();
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    if (maxLength_ > 0) text_.resize(utf8::prefix(text_, maxLength_).size());
    refreshLine();
}

void TextField::setPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    refreshLine();
}

void TextField::setPassword(bool password) {
    password_ = password;
    refreshLine();
}

void TextField::refreshLine() {
    if (showsPlaceholder()) return line_->setText(placeholder_);
    const std::string typed = text_ + composition_;
    line_->setText(password_ ? std::string(utf8::length(typed), '*') : typed);
}

bool TextField::isEditing() const {
    return TextInput::instance().receiver() == this;
}

void TextField::beginEditing() {
    if (isEditing()) return;
    TextInput::instance().begin(this);
    lightCaret();
    tell(began_);
}

void TextField::lightCaret() {
    caretLit_ = true;
    unschedule(kBlink);
    schedule(kBlink, kBlinkSeconds, [this] { caretLit_ = !caretLit_; });
}

void TextField::endEditing() {
    TextInput::instance().end(this);
}

void TextField::editingEnded() {
    unschedule(kBlink);
    caretLit_ = false;
    setComposition({});
    tell(ended_);
}

void TextField::insertText(std::string_view utf8) {
    std::string typed(utf8);
    std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
    composition_.clear();
    setText(text_ + typed);
    lightCaret();
    tell(changed_);
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    setText(std::string(utf8::prefix(text_, utf8::length(text_) - 1)));
    lightCaret();
    tell(changed_);
}

void TextField::setComposition(std::string_view utf8) {
    composition_ = utf8;
    refreshLine();
}

void TextField::tell(Handler handler) {
    if (!handler) return;
    keepForFrame();
    handler(std::string(text_));
}

void TextField::onTouchPhase(TouchPhase phase, const Touch& /*touch*/) {
    if (phase == TouchPhase::Ended) beginEditing();
}

void TextField::onExit() {
    endEditing();
    ImageView::onExit();
}

void TextField::draw(Renderer& renderer, const Placement& placement) {
    ImageView::draw(renderer, placement);
    const Rect box = localBounds();
    const Rect room{box.x + kPadding, box.y, box.width - 2 * kPadding + kCaretWidth, box.height};
    const float typedWidth = showsPlaceholder() ? 0 : line_->width();
    // The end of a long text, where the typing goes on, stays in view.
    const float left = std::min(room.x, room.right() - kCaretWidth - typedWidth);
    line_->setPosition({left, box.centre().y});
    line_->setColor(showsPlaceholder() ? palette::kDim : textColor_);
    renderer.pushClip(placement.toWorld.bounds(room));
    line_->visit(renderer, placement);
    renderer.popClip();
    if (!caretLit_) return;
    Paint paint;
    paint.color = palette::kGold;
    paint.opacity = placement.opacity;
    const float caretHeight = line_->style().fontSize;
    const Rect caret{left + typedWidth, box.centre().y - caretHeight / 2, kCaretWidth, caretHeight};
    renderer.drawRect(placement.toWorld, caret, paint);
}

Widget* TextField::cloneKind() const {
    auto* copy = withSamePicture<TextField>();
    copy->line_ = line_->clone<Label>();
    copy->placeholder_ = placeholder_;
    copy->textColor_ = textColor_;
    copy->maxLength_ = maxLength_;
    copy->password_ = password_;
    copy->setText(text_);
    return copy;
}

EditBox* EditBox::create(Size size, std::string_view background, int touchPriority) {
    auto* box = make<EditBox>();
    box->setSize(size);
    box->setPicture(background);
    box->takeTouchesAt(touchPriority);
    return box;
}

}  // namespace kx::ui
