/*
 * Checks line breaking and shrinking by arithmetic alone, since a missing font gives every
 * character a known width.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

namespace kx {
namespace {

// In a font that cannot be found every character is half as wide as the font size: 10 points here.
TextLayout arranged(std::string_view text, Size box, bool shrinks = false) {
    TextLayout layout;
    layout.arrange(text, {.font = "fonts/absent.ttf", .fontSize = 20, .box = box, .shrinksToFit = shrinks});
    return layout;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    // Five characters fit a line of 50. Too long a word is cut, a hyphen allows a break, and
    // Chinese breaks between characters. A full stop may not begin a line, so it takes the
    // character before it along, leaving four, or 40.
    const struct {
        const char* text;
        int lines;
        float width;
    } cases[]{
        {"", 0, 0},
        {"one two", 2, 30},
        {"fits!", 1, 50},
        {"a\n\nb", 3, 10},
        {"unbreakable", 3, 50},
        {"ab well-fed", 3, 50},
        {"一二三四五六", 2, 50},
        {"一二三四五。", 2, 40},
    };
    for (const auto& [text, lines, width] : cases) {
        const TextLayout layout = arranged(text, {50, 0});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_EQ(layout.extent.width, width) << text;
    }
}

TEST(TextLayout, ShrinksUntilItFits) {
    // Ten characters in 60 points leave 6 for each, so the font size is 12.
    const TextLayout oneLine = arranged("ten chars!", {60, 26}, true);
    EXPECT_EQ(oneLine.lineCount, 1);
    EXPECT_EQ(oneLine.fontSize, 12);

    const TextLayout wrapped = arranged("several words in a small box", {100, 50}, true);
    EXPECT_GT(wrapped.lineCount, 1);
    EXPECT_LE(wrapped.extent.height, 50);
}

}  // namespace
}  // namespace kx
