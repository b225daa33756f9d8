#include "server/Names.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "server/Json.h"

namespace server {
namespace {

using Range = std::pair<char32_t, char32_t>;

/// Characters that show nothing, or change how the text around them shows: controls, zero-width marks, joiners,
/// direction marks and overrides, fillers, variation selectors and tags.
constexpr std::array kInvisible{
    Range{0x0000, 0x001F},   Range{0x007F, 0x009F},   Range{0x00AD, 0x00AD}, Range{0x034F, 0x034F},
    Range{0x061C, 0x061C},   Range{0x115F, 0x1160},   Range{0x17B4, 0x17B5}, Range{0x180B, 0x180F},
    Range{0x200B, 0x200F},   Range{0x2028, 0x202E},   Range{0x2060, 0x206F}, Range{0x3164, 0x3164},
    Range{0xFE00, 0xFE0F},   Range{0xFEFF, 0xFEFF},   Range{0xFFA0, 0xFFA0}, Range{0xFFF0, 0xFFFB},
    Range{0x1D173, 0x1D17A}, Range{0xE0000, 0xE0FFF},
};

/// The spaces, of every width, and the blank braille cell, which shows as one. Inside a name they part words; at
/// either end they only pad it.
constexpr std::array kBlank{
    Range{0x0020, 0x0020}, Range{0x00A0, 0x00A0}, Range{0x1680, 0x1680}, Range{0x2000, 0x200A},
    Range{0x202F, 0x202F}, Range{0x205F, 0x205F}, Range{0x2800, 0x2800}, Range{0x3000, 0x3000},
};

/// The marks that sit on the character before them: accents, strokes, enclosing circles. First in a name, they sit on
/// nothing, and a name of marks alone shows only marks.
constexpr std::array kCombining{
    Range{0x0300, 0x036F}, Range{0x0483, 0x0489}, Range{0x1AB0, 0x1AFF},
    Range{0x1DC0, 0x1DFF}, Range{0x20D0, 0x20FF}, Range{0xFE20, 0xFE2F},
};

bool isIn(const auto& ranges, char32_t code) {
    return std::ranges::any_of(ranges, [&](const Range& range) { return code >= range.first && code <= range.second; });
}

/// The code points of text that is known to be UTF-8.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
        for (int k = 1; k < length; ++k) code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        codes.push_back(code);
        i += length;
    }
    return codes;
}

}  // namespace

bool isPlainName(std::string_view name) {
    if (!isUtf8(name)) return false;
    const auto codes = codePoints(name);
    const auto isBlank = [](char32_t code) { return isIn(kBlank, code); };
    return !codes.empty() && !isBlank(codes.front()) && !isIn(kCombining, codes.front()) && !isBlank(codes.back()) &&
           std::ranges::none_of(codes, [](char32_t code) { return isIn(kInvisible, code); });
}

}  // namespace server
