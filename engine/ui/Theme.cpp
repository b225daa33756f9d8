/*
 * Turns a colour's text into a Color and hands out the one shared Theme. parseColor splits off an
 * opacity after a slash, and parseOpaque matches the part before it as a hex code or a palette
 * name.
 */
#include "engine/ui/Theme.h"

#include <charconv>

#include "engine/base/Singleton.h"

namespace kx::ui {
namespace {

using namespace palette;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"ink", kInk},   {"panel", kPanel}, {"deep", kDeep},   {"gold", kGold},     {"teal", kTeal},
    {"red", kRed},   {"green", kGreen}, {"blue", kBlue},   {"purple", kPurple}, {"orange", kOrange},
    {"text", kText}, {"dim", kDim},     {"white", kWhite}, {"black", kBlack}};

template <class Number>
bool parseWhole(std::string_view text, Number& number, int base) {
    // Succeeds only when the entire text is a number that fits the target type, so an empty text
    // fails as well.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base);
    return error == std::errc() && end == text.end();
}

std::optional<Color> parseOpaque(std::string_view text) {
    constexpr size_t kHexLength = std::string_view("#rrggbb").size();
    uint32_t rgb = 0;
    if (text.size() == kHexLength && text[0] == '#' && parseWhole(text.substr(1), rgb, 16)) return Color::hex(rgb);
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    return std::nullopt;
}

}  // namespace

Theme& theme() {
    return singleton<Theme>();
}

std::optional<Color> parseColor(std::string_view text) {
    const size_t slash = text.find('/');
    std::optional<Color> color = parseOpaque(text.substr(0, slash));
    // "gold/128" keeps gold's channels and sets a to 128, while "gold/" or "gold/x" drops the
    // whole colour.
    if (color && slash != std::string_view::npos && !parseWhole(text.substr(slash + 1), color->a, 10)) color.reset();
    return color;
}

}  // namespace kx::ui
