/*
 * Rasterises each glyph on first use and packs it into shared texture pages, so that later
 * requests are a table lookup. Glyphs fill shelves from left to right, and only the newest page
 * takes more. When too many pages have piled up, `startOverIfCrowded` drops everything at once.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/base/Singleton.h"

namespace kx {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 2;
constexpr size_t kMostPages = 4;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    return singleton<GlyphAtlas>();
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const GlyphShape& shape = key.shape;
    // Font and boldness are left out, so such keys may collide; equality still tells them apart.
    return (size_t{shape.code} * 521 + shape.size) * 131 + static_cast<size_t>(shape.outline * 16 + shape.shift * 4);
}

const Glyph& GlyphAtlas::glyph(Font& font, const GlyphShape& shape) {
    const auto [entry, isNew] = glyphs_.try_emplace({&font, shape});
    // An empty result is stored too, so a blank character is not rasterised again.
    if (isNew) entry->second = place(font.rasterise(shape));
    return entry->second;
}

Glyph GlyphAtlas::place(const Font::Bitmap& bitmap) {
    const Coverage& coverage = bitmap.coverage;
    const int width = coverage.width + kPadding;
    const int height = coverage.height + kPadding;
    // Padding on both sides leaves room for at most 1020 pixels each way.
    if (coverage.values.empty() || std::max(width, height) + kPadding > kPageSize) return {};

    if (shelfLeft_ + width > kPageSize) {
        // The next shelf starts below the tallest glyph of this one.
        shelfTop_ += std::exchange(shelfHeight_, 0);
        shelfLeft_ = kPadding;
    }
    if (pages_.empty() || shelfTop_ + height > kPageSize) {
        // One byte a pixel: the ink's colour is the vertices', so a page holds only how much each pixel is covered.
        pages_.emplace_back(
            make<Texture>(Coverage{kPageSize, kPageSize, std::vector<uint8_t>(size_t{kPageSize} * kPageSize)}));
        shelfLeft_ = shelfTop_ = kPadding;
        shelfHeight_ = 0;
    }
    pages_.back()->write(shelfLeft_, shelfTop_, coverage);
    const Rect region{shelfLeft_, shelfTop_, coverage.width, coverage.height};
    shelfLeft_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return {pages_.back(), region, bitmap.corner};
}

void GlyphAtlas::startOverIfCrowded() {
    // Checked here and not in `place`, so a fifth page can exist until this is called.
    if (pages_.size() <= kMostPages) return;
    glyphs_.clear();
    pages_.clear();
    // References to glyphs from before are no longer valid.
    ++edition_;
}

}  // namespace kx
