/*
 * Turns marked-up text into a row of child labels, one for each stretch of equal style on a line.
 * The Typesetter reads the text from the front, collecting characters in a run; a tag, a line
 * break or a full line turns the run into a label. Closing a line gives its labels their height,
 * because the tallest run is known only then. The finished size becomes the size of the RichLabel,
 * and its height is also kept in a static that the next label overwrites.
 */
#include "ui/kit/RichLabel.h"

#include <bit>
#include <charconv>

#include "core/util/StringUtil.h"
#include "data/SysConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

namespace kx {
namespace {

constexpr std::string_view kTagStart = "{{/";
constexpr std::string_view kTagEnd = "}}";
constexpr int kLargestSize = 256;
/// Another player's words are drawn on every reader's screen.
constexpr int kLargestPlayerSize = 64;

struct RunStyle {
    int color = 0;
    int size = 0;
    int style = RichLabel::kPlain;
};

// Reading stops at the first character that is no digit, so "12px" gives 12. Text that starts with
// none, such as "#ff0000" or "-5", and numbers too large for unsigned give nothing, and the caller
// keeps its old value.
std::optional<int> parseNumber(std::string_view text, int base) {
    unsigned number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number, base).ec != std::errc{}) return std::nullopt;
    return static_cast<int>(number);
}

// Words are read in pairs of name and value. An unknown name is skipped with its value and a last
// word without a partner is ignored, so an empty tag returns the run it was given.
RunStyle withTag(RunStyle run, std::string_view attributes, int largestSize) {
    const auto tokens = StringUtil::split(attributes, " ");
    for (size_t i = 0; i + 1 < tokens.size(); i += 2) {
        const std::string& value = tokens[i + 1];
        if (tokens[i] == "color") {
            run.color = parseNumber(value, 16).value_or(run.color);
        } else if (tokens[i] == "size") {
            if (const int size = parseNumber(value, 10).value_or(0); size >= 1 && size <= largestSize) run.size = size;
        } else if (tokens[i] == "style") {
            // The style is replaced, not added to: "ud" gives both lines, and a value with neither
            // letter gives plain text.
            run.style = (value.find('u') != std::string::npos ? RichLabel::kUnderline : 0) |
                        (value.find('d') != std::string::npos ? RichLabel::kStrikeThrough : 0);
        }
    }
    return run;
}

}  // namespace

void StyledLabel::draw(Renderer& renderer, const Placement& placement) {
    TextLabel::draw(renderer, placement);
    const Paint ink{.color = color(), .opacity = placement.opacity};
    if (underline_) renderer.drawRect(placement.toWorld, {0, 0, width(), 2}, ink);
    if (breakline_) renderer.drawRect(placement.toWorld, {0, height() / 2 - 1, width(), 2}, ink);
}

/// Sets a text run by run and line by line.
class RichLabel::Typesetter {
public:
    // A wrap width below the default text size is raised to it, so 10 with size 24 wraps at 24;
    // zero or less turns wrapping off.
    Typesetter(RichLabel& label, RunStyle defaults, int wrapWidth, int largestSize)
        : label_(label),
          largestSize_(largestSize),
          font_(Font::named(SysConfig::defaulFont)),
          defaults_(defaults),
          current_(defaults),
          wrapWidth_(wrapWidth > 0 ? static_cast<float>(std::max(wrapWidth, defaults.size)) : 0) {}

    Size set(std::string_view text) {
        while (!text.empty()) {
            // A tag that is never closed is not a tag: its characters are set as ordinary text.
            const size_t tagEnd = text.starts_with(kTagStart) ? text.find(kTagEnd, kTagStart.size()) : text.npos;
            if (tagEnd != text.npos) {
                // The pending run must become a label before current_ changes, since getNewLabel
                // takes size, colour and style from there.
                addNewLabel();
                current_ = withTag(defaults_, text.substr(kTagStart.size(), tagEnd - kTagStart.size()), largestSize_);
                text.remove_prefix(tagEnd + kTagEnd.size());
            } else if (text.starts_with('\n') || text.starts_with("\r\n")) {
                closeLine();
                resetDefault();
                label_.words_ += '\n';
                // Removes one byte for "\n" and two for "\r\n".
                text.remove_prefix(text.find('\n') + 1);
            } else {
                const std::string_view character = text.substr(0, getUtf8CharWidth(text));
                append(character);
                text.remove_prefix(character.size());
            }
        }
        closeLine();
        return content_;
    }

private:
    void resetDefault() { current_ = defaults_; }

    float widthOf(std::string_view text) const {
        float width = 0;
        while (!text.empty()) width += font_.advance(utf8::takeFirst(text), false);
        return width * static_cast<float>(current_.size);
    }

    void append(std::string_view character) {
        // Recorded before wrapping, so a space dropped at a line's end stays in the displayed
        // text, and wrapping adds no line break to it.
        label_.words_ += character;
        const float width = widthOf(character);
        const bool lineHasText = !run_.empty() || !line_.empty();
        // A character too wide for an empty line is set there anyway, as a new line would give it
        // no more room.
        if (wrapWidth_ > 0 && lineHasText && lineWidth_ + runWidth_ + width > wrapWidth_) {
            // With a wrap width of 100 and letters 10 wide, the "d" of "hello world" would reach
            // 110: "worl" is carried over and the line closes with "hello ". A multi-byte
            // character breaks right before itself and carries nothing.
            const std::string carried = character.size() == 1 && character != " " ? takeUnfinishedWord() : "";
            closeLine();
            run_ = carried;
            // closeLine has cleared the run and its width, so the carried word is measured again.
            runWidth_ = widthOf(run_);
            if (character == " ") return;
        }
        run_ += character;
        runWidth_ += width;
    }

    /// A Latin word goes to the next line whole, unless it is all that the line holds.
    std::string takeUnfinishedWord() {
        // The search stays within the current run, so a word that began before a tag can be split
        // at that tag. The width of the run is not updated here; the caller has to close the line
        // next, which resets it.
        size_t start = run_.size();
        while (start > 0 && run_[start - 1] != ' ' && static_cast<uint8_t>(run_[start - 1]) < 0x80) --start;
        if (start == 0 && line_.empty()) return {};
        std::string word = run_.substr(start);
        run_.erase(start);
        return word;
    }

    StyledLabel* getNewLabel() const {
        StyledLabel* label = StyledLabel::create({}, static_cast<float>(current_.size));
        label->setFont(SysConfig::defaulFont);
        label->setText(run_);
        label->setColor(Color::hex(static_cast<uint32_t>(current_.color)));
        label->setAnchor(kBottomLeft);
        label->setUnderline(current_.style & kUnderline);
        label->setBreakline(current_.style & kStrikeThrough);
        return label;
    }

    void addNewLabel() {
        if (!run_.empty()) {
            line_.push_back(label_.addChildAt(getNewLabel(), {lineWidth_, 0}));
            // The label's own width replaces the sum of advances that append used for wrapping.
            lineWidth_ += line_.back()->width();
        }
        run_.clear();
        runWidth_ = 0;
    }

    void closeLine() {
        addNewLabel();
        float lineHeight = 0;
        for (const Node* run : line_) lineHeight = std::max(lineHeight, run->height());
        content_ = {std::max(content_.width, lineWidth_), content_.height + lineHeight};
        for (Node* run : line_) run->setY(-content_.height);
        line_.clear();
        lineWidth_ = 0;
    }

    RichLabel& label_;
    int largestSize_;
    Font& font_;
    RunStyle defaults_;
    RunStyle current_;
    float wrapWidth_;
    std::string run_;
    float runWidth_ = 0;
    std::vector<Node*> line_;
    float lineWidth_ = 0;
    Size content_;
};

RichLabel* RichLabel::getRichLabel(std::string_view text, int color, int size, int style, int wrapWidth) {
    return typeset(text, color, size, style, wrapWidth, kLargestSize);
}

RichLabel* RichLabel::getPlayerRichLabel(std::string_view text, int color, int size, int style, int wrapWidth) {
    return typeset(text, color, size, style, wrapWidth, kLargestPlayerSize);
}

RichLabel* RichLabel::typeset(std::string_view text, int color, int size, int style, int wrapWidth, int largestSize) {
    if (text.empty()) logLine("richlaebl text length 0");
    RichLabel* label = create();
    label->setAnchor(kBottomLeft);
    label->setSize(Typesetter(*label, {color, size, style}, wrapWidth, largestSize).set(text));
    contentHeight = label->height();
    return label;
}

size_t RichLabel::getUtf8CharWidth(std::string_view text) {
    constexpr size_t kLongestSequence = 6;
    // The leading one bits of the first byte give the length: 0xE4 is 11100100, so 3. ASCII, a
    // stray continuation byte and longer counts are taken as 1, so the Typesetter moves forward on
    // malformed text too.
    const auto announced = static_cast<size_t>(std::countl_one(static_cast<uint8_t>(text.front())));
    return announced >= 2 && announced <= kLongestSequence ? std::min(announced, text.size()) : 1;
}

void RichLabel::centreOn(Vec2 point) {
    setAnchor(kBottomLeft);
    // The text hangs below the origin, so the origin goes up by half the height: a 200 x 40 label
    // centred on (100, 100) is placed at (0, 120).
    setPosition(point + Vec2{-width() * scaleX(), height() * scaleY()} / 2);
}

void RichLabel::setOutline(Color color, float thickness) {
    // Reaches only the runs that exist now.
    for (const auto& child : children()) {
        if (auto* run = dynamic_cast<StyledLabel*>(child.get())) run->setOutline(color, thickness);
    }
}

}  // namespace kx
