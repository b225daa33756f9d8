// Breaking text into lines and placing its characters. Measured in design points, the same in any window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace kx {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font;
    float fontSize = 20;
    bool bold = false;
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    bool shrinksToFit = false;
    Color outlineColor = kBlack;
    float outline = 0;
};

struct TextLayout {
    struct Character {
        char32_t code;
        Vec2 pen;  ///< On the baseline, from the bottom left of `size`.
    };

    std::vector<Character> characters;  ///< Without the spaces.
    float fontSize = 0;                 ///< After shrinking.
    int lineCount = 0;
    Size extent;  ///< Of the lines.
    Size size;    ///< The box, with the extent where the box leaves it open.

    /// Lines break at line feeds, after spaces and hyphens, around Chinese characters, and inside a word only when it
    /// is wider than the box. Reuses this layout's memory.
    void arrange(std::string_view text, const TextStyle& style);
};

/// The extent of a text without making a label.
Size measureText(std::string_view text, const TextStyle& style);

}  // namespace kx
