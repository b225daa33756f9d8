/*
 * Opens typefaces with FreeType, measures their characters and turns them into coverage bitmaps.
 * `Font::named` keeps one `Font` for each file name, and they all share one FreeType library.
 * Measures are taken in the font's design units and so do not depend on a size, while rasterising
 * sets the pixel size anew on each call. A font that failed to open stays in the table with a null
 * face: it answers with default measures and empty bitmaps.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/StringMap.h"
#include "engine/io/Files.h"

namespace kx {
namespace {

constexpr float kBoldWeight = 0.035f;  // Of the font size.

struct Fonts {
    Fonts() { FT_Init_FreeType(&library); }

    FT_Library library = nullptr;
    StringMap<Font> loaded;
};

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Replaces the glyph with its outer border, `pixels` further out on every side, and frees the old
// one. If no stroker can be made, the glyph stays as it was.
void grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(singleton<Fonts>().library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Font::Bitmap toBitmap(const FT_BitmapGlyphRec& glyph) {
    Coverage coverage{static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows), {}};
    coverage.values.reserve(static_cast<size_t>(coverage.width) * coverage.height);
    for (int y = 0; y < coverage.height; ++y) {
        // Rows may be padded, so each is found by the pitch and only `width` bytes are copied.
        const uint8_t* row = glyph.bitmap.buffer + static_cast<ptrdiff_t>(y) * glyph.bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + coverage.width);
    }
    // `top` is the height of the upper edge above the baseline: top 20 with 25 rows puts the
    // bottom at -5.
    const Vec2 corner{glyph.left, glyph.top - coverage.height};
    return {std::move(coverage), corner};
}

}  // namespace

Font& Font::named(std::string_view file) {
    if (file.find('.') == std::string_view::npos) file = kDefaultFile;
    auto& loaded = singleton<Fonts>().loaded;
    const auto found = loaded.find(file);
    // Built in place, since a `Font` cannot be copied. Failed fonts are kept too, which is why
    // they are logged only once.
    return found != loaded.end() ? found->second : loaded.try_emplace(std::string(file), file).first->second;
}

// Opened from its path, FreeType maps the file and reads the parts it needs: a font of several megabytes, most of it
// glyphs never drawn, is not held in memory whole.
Font::Font(std::string_view file) {
    const std::string path = Files::locate(file);
    // Bitmap-only fonts are refused: the code below relies on outlines and on `units_per_EM`.
    if (path.empty() || FT_New_Face(singleton<Fonts>().library, path.c_str(), 0, &face_) != 0 ||
        !FT_IS_SCALABLE(face_)) {
        face_ = nullptr;
        logMissing("font", file);
        return;
    }
    ascent_ = static_cast<float>(face_->ascender) / face_->units_per_EM;
    // The descender is negative below the baseline: 1900 and -500 at 2000 units give 1.2.
    lineHeight_ = static_cast<float>(face_->ascender - face_->descender) / face_->units_per_EM;
}

float Font::advance(char32_t code, bool bold) {
    // Half the font size stands in when the font cannot tell, and is remembered like a real
    // measure.
    const auto [entry, isNew] = advances_.try_emplace(code, 0.5f);
    FT_Fixed units = 0;
    if (isNew && face_ && FT_Get_Advance(face_, FT_Get_Char_Index(face_, code), FT_LOAD_NO_SCALE, &units) == 0) {
        entry->second = static_cast<float>(units) / face_->units_per_EM;
    }
    // The cache holds the plain width; bold adds its share here, 0.7 pixels at size 40.
    return entry->second + (bold ? kBoldWeight / 2 : 0);
}

Font::Bitmap Font::rasterise(const GlyphShape& shape) {
    if (!face_ || FT_Set_Pixel_Sizes(face_, 0, shape.size) != 0 ||
        FT_Load_Char(face_, shape.code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    FT_Outline& contours = face_->glyph->outline;
    if (shape.bold) {
        // At size 40 this is 1.4 pixels, or 90 in 64ths; the height grows by half as much.
        const FT_Pos weight = toFixed(kBoldWeight * static_cast<float>(shape.size));
        FT_Outline_EmboldenXY(&contours, weight, weight / 2);
    }
    // Must precede rendering, as a fraction of a pixel can only show in the antialiasing.
    FT_Outline_Translate(&contours, toFixed(shape.shift), 0);

    FT_Glyph glyph = nullptr;
    // A copy of the slot's glyph, which the stroker and the renderer may replace.
    if (FT_Get_Glyph(face_->glyph, &glyph) != 0) return {};
    if (shape.outline > 0) grow(glyph, shape.outline);
    Bitmap bitmap;
    // On success the outline is freed and `glyph` becomes a bitmap glyph, which makes the cast
    // below valid. On failure it is still the outline; either way it is released once at the end.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = toBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace kx
