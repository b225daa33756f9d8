/*
 * Turns captions into SVG path data with the outlines of a font that FreeType reads. letter()
 * loads a character on first use, thickens it, converts it to font size 1 and keeps it in
 * letters_. width() adds up the advances of these letters, and path() uses it to centre each line
 * before scaling the outlines to the size asked for.
 */
#include "packer/art/Lettering.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <bit>

#include "packer/art/Expression.h"
#include "packer/core/Support.h"

namespace packer {
namespace {

// In font sizes.
constexpr double kExtraWeight = 0.05;
constexpr double kCapHeight = 0.72;
constexpr double kLineHeight = 1.15;

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (const unsigned char byte : text) {
        // The leading one bits tell the kinds of byte apart: none for ASCII, one for a
        // continuation, more for the start of a sequence. The bytes C3 A9 give 3, then 3 << 6 |
        // 0x29, which is U+00E9.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !codes.empty())
            codes.back() = codes.back() << 6 | (byte & 0x3f);
        else
            codes.push_back(byte & (0x7f >> leadingOnes));
    }
    return codes;
}

}  // namespace

Lettering::Lettering(const std::filesystem::path& font, const Place& place) : library_(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    // The pointer is set only on success, so FT_Done_FreeType never runs on a library that was not
    // set up.
    if (FT_Init_FreeType(&library) == 0) library_.reset(library);
    if (!library_ || FT_New_Face(library, font.c_str(), 0, &face_) != 0) {
        throw Mistake(place, "cannot read the font {}", font.string());
    }
}

const Lettering::Letter& Lettering::letter(char32_t code) const {
    // The lock covers the font face as well as the map, since each load overwrites the face's
    // single glyph slot. The returned reference stays good after unlocking, because entries are
    // never removed or replaced.
    const std::scoped_lock lock(mutex_);
    if (const auto known = letters_.find(code); known != letters_.end()) return known->second;
    if (FT_Get_Char_Index(face_, code) == 0 || FT_Load_Char(face_, code, FT_LOAD_NO_SCALE) != 0) {
        throw BadExpression(fmt::format("the font has no letter U+{:04X}", static_cast<uint32_t>(code)));
    }
    const double em = face_->units_per_EM;
    FT_Outline& outline = face_->glyph->outline;
    FT_Outline_Embolden(&outline, static_cast<FT_Pos>(kExtraWeight * em));

    std::vector<Stroke> strokes;
    static constexpr auto add = [](void* to, char command, auto... points) {
        static_cast<std::vector<Stroke>*>(to)->push_back(
            {command, {std::pair<double, double>(points->x, points->y)...}});
        // Anything but zero would make FreeType stop walking the outline.
        return 0;
    };
    using Point = const FT_Vector*;
    const FT_Outline_Funcs collect{
        [](Point end, void* to) { return add(to, 'M', end); },
        [](Point end, void* to) { return add(to, 'L', end); },
        [](Point control, Point end, void* to) { return add(to, 'Q', control, end); },
        [](Point first, Point second, Point end, void* to) { return add(to, 'C', first, second, end); },
    };
    FT_Outline_Decompose(&outline, &collect, &strokes);
    for (Stroke& stroke : strokes) {
        for (auto& [x, y] : stroke.points) {
            x = x / em - kExtraWeight / 4;
            // Fonts count y upwards and SVG downwards, hence the minus. The baseline lands at
            // 0.385 and the top of a thickened capital, 0.77 above it, at -0.385.
            y = kCapHeight / 2 + kExtraWeight / 2 - y / em;
        }
    }
    return letters_[code] = {std::move(strokes), face_->glyph->advance.x / em + kExtraWeight / 2};
}

double Lettering::width(std::string_view text) const {
    double widest = 0;
    for (const std::string& line : split(text, '\n')) {
        double sum = 0;
        for (const char32_t code : decodeUtf8(line)) sum += letter(code).advance;
        widest = std::max(widest, sum);
    }
    return widest;
}

std::string Lettering::path(std::string_view text, double size) const {
    const std::vector<std::string> lines = split(text, '\n');
    std::string data;
    // The lines are spread evenly around 0: three of them sit at -1.15, 0 and 1.15 font sizes.
    double middle = -kLineHeight * static_cast<double>(lines.size() - 1) / 2;
    for (const std::string& line : lines) {
        double left = -width(line) / 2;
        for (const char32_t code : decodeUtf8(line)) {
            const Letter& shape = letter(code);
            for (const Stroke& stroke : shape.outline) {
                data += stroke.command;
                for (const auto& [x, y] : stroke.points) {
                    fmt::format_to(std::back_inserter(data), "{:.2f} {:.2f} ", (left + x) * size, (middle + y) * size);
                }
            }
            left += shape.advance;
        }
        middle += kLineHeight;
    }
    return data;
}

}  // namespace packer
