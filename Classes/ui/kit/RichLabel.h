// Text with inline markup: "plain {{/color ff0000 size 30 style u}}marked{{/}} plain again".
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/TextLabel.h"

namespace kx {

/// One run of a rich text.
class StyledLabel : public TextLabel {
public:
    static StyledLabel* create(std::string text = {}, float fontSize = 20) {
        return make<StyledLabel>(std::move(text), fontSize);
    }
    using TextLabel::TextLabel;

    bool hasUnderline() const { return underline_; }
    void setUnderline(bool on) { underline_ = on; }
    /// Strikes the text through.
    bool hasBreakline() const { return breakline_; }
    void setBreakline(bool on) { breakline_ = on; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    bool underline_ = false;
    bool breakline_ = false;
};

/// Anchored at (0, 0), with its lines hanging BELOW that point. Every tag and line break starts from the defaults.
class RichLabel : public Sprite {
public:
    enum Style { kPlain = 0, kUnderline = 1, kStrikeThrough = 2 };

    static RichLabel* create() { return make<RichLabel>(); }
    /// The colour is 0xRRGGBB; a wrap width of 0 never wraps. Sizes up to 256 are honoured.
    static RichLabel* getRichLabel(std::string_view text, int color, int size, int style = kPlain, int wrapWidth = 0);
    /// The same for another player's words, which every reader sees: a size above 64 is ignored like one below 1.
    static RichLabel* getPlayerRichLabel(std::string_view text, int color, int size, int style = kPlain,
                                         int wrapWidth = 0);
    /// The height of the label made last.
    static float GetHeight() { return contentHeight; }
    /// The length of the UTF-8 character at the start of a non-empty text, never beyond its end.
    static size_t getUtf8CharWidth(std::string_view text);

    /// Places it, at its present scale, so that the middle of its text lies on a point of the parent.
    void centreOn(Vec2 point);
    void setOutline(Color color, float thickness = 2);
    /// The words without their tags.
    std::string displayedText() const override { return words_; }

private:
    class Typesetter;

    static RichLabel* typeset(std::string_view text, int color, int size, int style, int wrapWidth, int largestSize);

    static inline float contentHeight = 0;
    std::string words_;
};

}  // namespace kx
