/*
 * Lays text out as soon as it changes, but turns the layout into glyph stamps only when it is
 * drawn. The setters end in `layOut`, most of them through `change`, and it marks the stamps
 * stale. `draw` compares the stamps' atlas edition and pixel scale with the current ones and calls
 * `fetchGlyphs` if either differs, so no glyph pointer is used past its edition. The layout is in
 * points and the stamps are in pixels.
 */
#include "engine/text/TextLabel.h"

#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"

namespace kx {
namespace {

constexpr float kLargestGlyphPixels = 400;
// Small Latin letters are drawn at thirds of a pixel, which keeps their spacing even without blurring them.
constexpr float kShiftsPerPixel = 3;
constexpr int kLargestShiftedPixels = 32;
constexpr char32_t kLastShiftedCode = 0x24F;

}  // namespace

TextLabel* TextLabel::create(std::string text, float fontSize, Color color) {
    auto* label = make<TextLabel>(std::move(text), fontSize);
    label->setColor(color);
    return label;
}

TextLabel::TextLabel(std::string text, float fontSize) : text_(std::move(text)) {
    style_.fontSize = fontSize;
    setAnchor(kCentre);
    layOut();
}

template <class Value>
void TextLabel::change(Value& field, Value value) {
    // An equal value costs nothing: neither the layout nor the stamps are rebuilt.
    if (field == value) return;
    field = std::move(value);
    layOut();
}

void TextLabel::setText(std::string text) {
    change(text_, std::move(text));
}

void TextLabel::setStyle(const TextStyle& style) {
    style_ = style;
    layOut();
}

void TextLabel::setFontSize(float points) {
    change(style_.fontSize, points);
}

void TextLabel::setFont(std::string_view file) {
    change(style_.font, std::string(file));
}

void TextLabel::setBold(bool bold) {
    change(style_.bold, bold);
}

void TextLabel::setBox(Size box) {
    change(style_.box, box);
}

void TextLabel::setAlignment(HAlign horizontal, VAlign vertical) {
    change(style_.horizontal, horizontal);
    change(style_.vertical, vertical);
}

void TextLabel::setShrinksToFit(bool shrinks) {
    change(style_.shrinksToFit, shrinks);
}

void TextLabel::setOutline(Color color, float thickness) {
    // `draw` reads the colour anew each time, so it needs no new layout. The thickness is part of
    // the glyph's shape and must go through `change`.
    style_.outlineColor = color;
    change(style_.outline, thickness);
}

void TextLabel::layOut() {
    layout_.arrange(text_, style_);
    // Editions start at 1, so 0 forces a fetch at the next draw.
    stampsEdition_ = 0;
    setSize(layout_.size);
}

void TextLabel::fetchGlyphs(float pixelScale) {
    GlyphAtlas& atlas = GlyphAtlas::instance();
    Font& font = Font::named(style_.font);
    const int pixels =
        static_cast<int>(std::clamp(std::round(layout_.fontSize * pixelScale), 1.0f, kLargestGlyphPixels));
    stamps_.clear();
    for (const auto& character : layout_.characters) {
        const Vec2 exact = character.pen * pixelScale;
        const float steps = pixels <= kLargestShiftedPixels && character.code <= kLastShiftedCode ? kShiftsPerPixel : 1;
        // The pen is rounded to a step, then split into a whole pixel and a shift drawn into the
        // glyph. With 3 steps, x = 10.4 gives step 31, pen 10 and shift 1/3.
        const float step = std::round(exact.x * steps);
        const Vec2 pen{std::floor(step / steps), std::round(exact.y)};
        GlyphShape shape{character.code, pixels, style_.bold, 0, (step - pen.x * steps) / steps};
        const Glyph* fill = &atlas.glyph(font, shape);
        // The fill was fetched while the outline was still 0; the same shape with a thickness is a
        // second glyph in the atlas.
        shape.outline = style_.outline * pixelScale;
        stamps_.push_back({pen, fill, shape.outline > 0 ? &atlas.glyph(font, shape) : nullptr});
    }
    stampsEdition_ = atlas.edition();
    stampsScale_ = pixelScale;
}

void TextLabel::draw(Renderer& renderer, const Placement& placement) {
    const float pixelScale = renderer.pixelScale();
    if (stampsEdition_ != GlyphAtlas::instance().edition() || stampsScale_ != pixelScale) fetchGlyphs(pixelScale);

    // One unit becomes one pixel, and the snapped origin lets the whole-pixel pens of an unscaled,
    // upright label land on the pixel grid.
    const Transform fromPixels{placement.toWorld.xAxis / pixelScale, placement.toWorld.yAxis / pixelScale,
                               renderer.snapToPixel(placement.toWorld(localBounds().origin()))};
    const auto stampAll = [&](const Glyph* Stamp::*layer, Color ink) {
        for (const Stamp& stamp : stamps_) {
            const Glyph& glyph = *(stamp.*layer);
            if (!glyph.page) continue;
            renderer.drawRect(fromPixels, {stamp.pen + glyph.corner, glyph.region.size()},
                              {glyph.page, glyph.region, ink, placement.opacity});
        }
    };
    // All outlines come before all fills, or a letter's outline would cover its neighbour. Without
    // a thickness the outline pointers are null, so this test must stay.
    if (style_.outline > 0) stampAll(&Stamp::outline, style_.outlineColor);
    stampAll(&Stamp::fill, color());
}

}  // namespace kx
