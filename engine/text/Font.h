// A scalable typeface: its measures, and its characters as pixels.
#pragma once

#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

struct FT_FaceRec_;

namespace kx {

/// How one character is to be drawn, in pixels.
struct GlyphShape {
    char32_t code = 0;
    int size = 0;
    bool bold = false;
    float outline = 0;  ///< Above 0: the character grown by this much, to lie behind the plain one.
    float shift = 0;    ///< The fraction of a pixel by which the pen stands to the right.

    bool operator==(const GlyphShape&) const = default;
};

/// Measures are fractions of the font size. A font that is missing is logged once, and draws nothing.
class Font {
public:
    static constexpr std::string_view kDefaultFile = "fonts/DroidSansFallback.ttf";

    struct Bitmap {
        Coverage coverage;
        Vec2 corner;  ///< Its bottom left, from the pen.
    };

    /// A name without a file extension asks for a system typeface, and gets the default font.
    static Font& named(std::string_view file);
    explicit Font(std::string_view file);
    Font(const Font&) = delete;

    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    float advance(char32_t code, bool bold);
    Bitmap rasterise(const GlyphShape& shape);

private:
    FT_FaceRec_* face_ = nullptr;
    float ascent_ = 0.9f;
    float lineHeight_ = 1.2f;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace kx
