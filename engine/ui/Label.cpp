/*
 * Puts a text label inside a widget. The inner label holds the text and its style; each change to
 * these, to the outline or to the width limit is followed by followContent, so that the widget's
 * size can keep up. The letters are not added as a child: draw places, scales and colours them
 * just before visiting them.
 */
#include "engine/ui/Label.h"

#include "engine/text/TextLabel.h"

namespace kx::ui {

Label* Label::create(std::string text, float fontSize, Color color) {
    auto* label = make<Label>();
    label->setFontSize(fontSize);
    label->setText(std::move(text));
    label->setColor(color);
    return label;
}

Label::Label() : letters_(make<TextLabel>(std::string(), kDefaultFontSize)) {
    letters_->setAlignment(HAlign::Centre, VAlign::Middle);
    Widget::setColor(palette::kText);
}

const std::string& Label::text() const {
    return letters_->text();
}

void Label::setText(std::string text) {
    letters_->setText(std::move(text));
    followContent();
}

const TextStyle& Label::style() const {
    return letters_->style();
}

void Label::setStyle(const TextStyle& style) {
    TextStyle fitting = style;
    // Derived from the box, whatever the caller put there: a box of 200 by 0 lets the label grow,
    // one of 200 by 50 makes the text shrink.
    fitting.shrinksToFit = style.box.height > 0;
    letters_->setStyle(fitting);
    followContent();
}

void Label::setOutline(Color color, float thickness) {
    letters_->setOutline(color, thickness);
    followContent();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    letters_->setAlignment(horizontal, vertical);
}

void Label::setMaxWidth(float width) {
    maxWidth_ = width;
    followContent();
}

float Label::shrinkage() const {
    // With a limit of 100, letters 250 wide give 0.4 and letters 80 wide give 1, so a text is
    // never enlarged.
    return maxWidth_ > 0 && letters_->width() > maxWidth_ ? maxWidth_ / letters_->width() : 1;
}

Size Label::naturalSize() const {
    return letters_->size() * shrinkage();
}

void Label::draw(Renderer& renderer, const Placement& placement) {
    letters_->setPosition(localBounds().centre());
    letters_->setScale(shrinkage());
    letters_->setColor(shownColor());
    letters_->visit(renderer, placement);
}

Widget* Label::cloneKind() const {
    auto* copy = make<Label>();
    copy->maxWidth_ = maxWidth_;
    copy->setStyle(style());
    copy->setText(text());
    return copy;
}

}  // namespace kx::ui
