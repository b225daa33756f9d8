// A widget that shows a text.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widget.h"

namespace kx {
class TextLabel;
}

namespace kx::ui {

/// As large as its text, which is known at once, or as its box. `setColor` colours the letters.
class Label : public Widget {
public:
    static Label* create(std::string text = {}, float fontSize = kDefaultFontSize, Color color = palette::kText);
    Label();

    const std::string& text() const;
    void setText(std::string text) override;
    using Widget::setText;
    std::string displayedText() const override { return text(); }

    const TextStyle& style() const;
    void setStyle(const TextStyle& style);
    void setFontSize(float points) { restyle(&TextStyle::fontSize, points); }
    /// A font file; empty is the default font.
    void setFont(std::string file) { restyle(&TextStyle::font, std::move(file)); }
    void setBold(bool bold) { restyle(&TextStyle::bold, bold); }
    void setOutline(Color color, float thickness = 2);
    /// Within the box. Centred both ways unless set.
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Middle);

    /// The text wraps in the box and shrinks until it fits; with a height of 0 the label grows instead.
    void setBox(Size box) { restyle(&TextStyle::box, box); }
    void setSize(Size size) override { setBox(size); }
    /// Shrinks a text without a box that is wider than this; 0 is no limit.
    void setMaxWidth(float width);

protected:
    void draw(Renderer& renderer, const Placement& placement) override;
    Size naturalSize() const override;
    Widget* cloneKind() const override;

private:
    template <class Value>
    void restyle(Value TextStyle::*field, Value value) {
        TextStyle changed = style();
        changed.*field = std::move(value);
        setStyle(changed);
    }
    float shrinkage() const;

    Ref<TextLabel> letters_;
    float maxWidth_ = 0;
};

}  // namespace kx::ui
