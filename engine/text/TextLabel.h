// A node that shows UTF-8 text in a scalable font.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace kx {

struct Glyph;

/// Anchored at its centre. Its size follows every change at once: the box where one is set, else the text's extent.
/// `setColor` colours the letters, not the outline.
class TextLabel : public Node {
public:
    static TextLabel* create(std::string text, float fontSize, Color color = kWhite);
    explicit TextLabel(std::string text = {}, float fontSize = 20);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    float fontSize() const { return style_.fontSize; }
    void setFontSize(float points);
    /// A font file; empty is the default font.
    void setFont(std::string_view file);
    void setBold(bool bold);
    /// Text wraps at the width. 0 for either extent leaves it to the text.
    void setBox(Size box);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// Makes the font smaller until the text fits the box. A box too low for two lines keeps it on one.
    void setShrinksToFit(bool shrinks);
    void setOutline(Color color, float thickness = 2);

    /// The extent of the letters themselves, whatever the box.
    Size textSize() const { return layout_.extent; }
    std::string displayedText() const override { return text_; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    struct Stamp {
        Vec2 pen;  // In pixels.
        const Glyph* fill;
        const Glyph* outline;
    };

    template <class Value>
    void change(Value& field, Value value);
    void layOut();
    void fetchGlyphs(float pixelScale);

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    std::vector<Stamp> stamps_;
    int stampsEdition_ = 0;
    float stampsScale_ = 0;
};

}  // namespace kx
