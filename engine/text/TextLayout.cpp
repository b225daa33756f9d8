/*
 * Breaks text into lines and gives each visible character a pen position, with y growing upwards.
 * `arrange` measures the text, lowers the font size until it fits if the style asks for that, then
 * runs a fresh `LineBreaker` with the same size and limit, so that the lines placed are those that
 * were measured. Lines are views into the caller's text, which must outlive the breaker.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Utf8.h"
#include "engine/text/Font.h"

namespace kx {
namespace {

constexpr float kSmallestShrunkSize = 9;
constexpr float kSlack = 0.01f;  // A box made from a measured width must hold that text.

bool isWide(char32_t code) {
    constexpr char32_t kFirstEastAsian = 0x2E80;
    return code >= kFirstEastAsian;
}

bool closesClause(char32_t code) {
    return std::u32string_view(U"，。！？：；、）》」,.!?:;)").find(code) != std::u32string_view::npos;
}

// A space may always be broken before, while closing punctuation never begins a wrapped line: in
// "你，" the comma stays with its character.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ') return true;
    return !closesClause(after) && (before == ' ' || before == '-' || isWide(before) || isWide(after));
}

struct Line {
    std::string_view text;
    float width = 0;
    bool splitsWord = false;
    bool isLast = false;
};

/// Cuts a text into lines, one at each call of `next`.
class LineBreaker {
public:
    LineBreaker(std::string_view text, const TextStyle& style, float fontSize, float widthLimit)
        : rest_(text), font_(Font::named(style.font)), bold_(style.bold), fontSize_(fontSize), limit_(widthLimit) {}

    float advance(char32_t code) { return code < ' ' ? 0 : font_.advance(code, bold_) * fontSize_; }

    // `line` grows by a character at a time, and `atLastBreak` keeps it as it was at the latest
    // place to break. A line feed is consumed but belongs to no line, so "a\n" gives "a" and then
    // an empty last line.
    Line next() {
        Line line;
        Line atLastBreak;
        char32_t previous = 0;
        for (std::string_view ahead = rest_; !ahead.empty();) {
            const char32_t code = utf8::takeFirst(ahead);
            if (code == '\n') {
                rest_ = ahead;
                return line;
            }
            // In a run of spaces only the place before the first one counts, which keeps trailing
            // spaces out of a wrapped line's width.
            if (previous != ' ' && mayBreakBetween(previous, code)) atLastBreak = line;
            const float width = line.width + advance(code);
            // The first character is accepted even when it is wider than the limit; otherwise a
            // narrow box would yield empty lines for ever. A limit of 0 turns wrapping off.
            if (limit_ > 0 && width > limit_ + kSlack && !line.text.empty()) {
                line.splitsWord = true;
                return wrapAfter(atLastBreak.text.empty() ? line : atLastBreak);
            }
            line = {rest_.substr(0, rest_.size() - ahead.size()), width};
            previous = code;
        }
        line.isLast = true;
        return line;
    }

private:
    Line wrapAfter(Line line) {
        rest_.remove_prefix(line.text.size());
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        // Tested after the spaces are dropped, so spaces at the end of the text do not add a line.
        line.isLast = rest_.empty();
        return line;
    }

    std::string_view rest_;
    Font& font_;
    bool bold_;
    float fontSize_;
    float limit_;
};

struct Measure {
    Size extent;
    int lineCount = 0;
    bool splitsWord = false;
};

Measure measure(std::string_view text, const TextStyle& style, float fontSize, float widthLimit) {
    Measure result;
    LineBreaker breaker(text, style, fontSize, widthLimit);
    // An empty text has no lines and no extent.
    for (bool more = !text.empty(); more; ++result.lineCount) {
        const Line line = breaker.next();
        result.extent.width = std::max(result.extent.width, line.width);
        result.splitsWord |= line.splitsWord;
        more = !line.isLast;
    }
    result.extent.height = static_cast<float>(result.lineCount) * Font::named(style.font).lineHeight() * fontSize;
    return result;
}

/// A single line may stand a little proud of a low box: its letters do not fill their line.
bool fits(const Measure& measured, Size box) {
    constexpr float kInkShareOfLine = 0.8f;
    const float height = measured.extent.height * (measured.lineCount == 1 ? kInkShareOfLine : 1);
    // A split word counts as not fitting, so shrinking goes on until words stay whole or the
    // smallest size is reached. Box extents of 0 are not tested.
    return !measured.splitsWord && (box.width <= 0 || measured.extent.width <= box.width + kSlack) &&
           (box.height <= 0 || height <= box.height + kSlack);
}

template <class Align>
float shareBefore(Align alignment) {
    // Relies on the order of the enums: 0, 0.5 and 1 of the free space lie before the text.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::arrange(std::string_view text, const TextStyle& style) {
    const Font& font = Font::named(style.font);
    // Decided once, at the full size. With a line height of 1.2 and size 20 the bound is 36
    // points. A height of 0 is below it too, so a shrinking text with only a width is not wrapped
    // but made smaller. Line feeds still break.
    const bool singleLine = style.shrinksToFit && style.box.height < 1.5f * font.lineHeight() * style.fontSize;
    const float widthLimit = singleLine ? 0 : style.box.width;

    fontSize = style.fontSize;
    Measure measured = measure(text, style, fontSize, widthLimit);
    // Goes down by whole points and stops at the first size that fits, or once the size is 9 or
    // less, even if the text is still too large.
    while (style.shrinksToFit && fontSize > kSmallestShrunkSize && !fits(measured, style.box)) {
        measured = measure(text, style, --fontSize, widthLimit);
    }
    lineCount = measured.lineCount;
    extent = {std::ceil(measured.extent.width), std::ceil(measured.extent.height)};
    size = {style.box.width > 0 ? style.box.width : extent.width,
            style.box.height > 0 ? style.box.height : extent.height};

    characters.clear();
    // A box 100 high with 40 of text in the middle gives 100 - 60 * 0.5 = 70 as the top of the
    // first line.
    const float top = size.height - (size.height - extent.height) * shareBefore(style.vertical);
    LineBreaker breaker(text, style, fontSize, widthLimit);
    for (int index = 0; index < lineCount; ++index) {
        Line line = breaker.next();
        // Uses the line's own width, so each line is aligned separately. The baseline lies one
        // ascent below the line's top.
        Vec2 pen{(size.width - line.width) * shareBefore(style.horizontal),
                 top - (font.ascent() + static_cast<float>(index) * font.lineHeight()) * fontSize};
        while (!line.text.empty()) {
            const char32_t code = utf8::takeFirst(line.text);
            // Spaces and control characters get no entry, yet a space still moves the pen.
            if (code > ' ') characters.push_back({code, pen});
            pen.x += breaker.advance(code);
        }
    }
}

Size measureText(std::string_view text, const TextStyle& style) {
    TextLayout layout;
    layout.arrange(text, style);
    return layout.extent;
}

}  // namespace kx
