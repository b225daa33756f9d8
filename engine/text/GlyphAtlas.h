// The characters that have been drawn so far, packed into shared textures.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace kx {

struct Glyph {
    Texture* page = nullptr;  ///< Null for a character without pixels.
    Rect region;
    Vec2 corner;  ///< The region's bottom left, in pixels from the pen.
};

class GlyphAtlas {
public:
    static GlyphAtlas& instance();

    /// The glyph lasts as long as the edition.
    const Glyph& glyph(Font& font, const GlyphShape& shape);
    int edition() const { return edition_; }
    /// Between frames: empties an atlas that has grown large, and begins a new edition.
    void startOverIfCrowded();

private:
    struct Key {
        const Font* font;
        GlyphShape shape;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    Glyph place(const Font::Bitmap& bitmap);

    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::vector<Ref<Texture>> pages_;
    int shelfLeft_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int edition_ = 1;
};

}  // namespace kx
