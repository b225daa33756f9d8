// What all widgets share: the palette, the font, where pictures lie and how a text key becomes a text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace kx::ui {

namespace palette {
constexpr Color kInk = Color::hex(0x120f26);
constexpr Color kPanel = Color::hex(0x2f2960);
constexpr Color kDeep = Color::hex(0x1c1840);
constexpr Color kGold = Color::hex(0xf5c45e);
constexpr Color kTeal = Color::hex(0x3fd8c2);
constexpr Color kRed = Color::hex(0xf0546a);
constexpr Color kGreen = Color::hex(0x5fd068);
constexpr Color kBlue = Color::hex(0x4aa3ff);
constexpr Color kPurple = Color::hex(0xb46bff);
constexpr Color kOrange = Color::hex(0xff8a3d);
constexpr Color kText = Color::hex(0xf4efe6);
constexpr Color kDim = Color::hex(0xa9a3c9);
}  // namespace palette

constexpr float kDefaultFontSize = 22;

/// The application fills this in once, at start-up.
struct Theme {
    /// Where a picture given by its bare name is looked for; each ends in a slash.
    std::vector<std::string> pictureFolders;
    /// Gives the text for a layout's "key". Without it the key shows as it is.
    std::function<std::string(const std::string& key)> translate;
};

Theme& theme();

/// Reads a palette name or "#rrggbb", either of which may be followed by "/opacity".
std::optional<Color> parseColor(std::string_view text);

}  // namespace kx::ui
