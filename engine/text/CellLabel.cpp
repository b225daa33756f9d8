/*
 * Lays out text by stepping through its bytes and copying one cell of the texture for each. The
 * node's size is worked out whenever the text or the advance changes, not while drawing. A
 * character of several UTF-8 bytes takes several places.
 */
#include "engine/text/CellLabel.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace kx {

CellLabel* CellLabel::create(std::string text, std::string_view file, Size cell, char first) {
    Texture* texture = TextureCache::instance().load(file);
    // Drawing divides by the cell's size, so an empty cell is refused along with a missing
    // texture.
    if (!texture || cell.width < 1 || cell.height < 1) return nullptr;
    auto* label = make<CellLabel>(texture, cell, first);
    label->setText(std::move(text));
    return label;
}

void CellLabel::setText(std::string text) {
    text_ = std::move(text);
    // Taking the maximum first keeps the unsigned subtraction from wrapping on empty text. Three
    // characters with advance 10 and cell width 12 are 2 * 10 + 12 = 32 wide.
    const float advances = static_cast<float>(std::max<size_t>(text_.size(), 1) - 1);
    setSize({text_.empty() ? 0 : advance_ * advances + cell_.width, cell_.height});
}

void CellLabel::setAdvance(float advance) {
    advance_ = advance;
    // Sets the same text again to recompute the size.
    setText(std::move(text_));
}

void CellLabel::draw(Renderer& renderer, const Placement& placement) {
    const int columns = static_cast<int>(texture_->size().width / cell_.width);
    const int rows = static_cast<int>(texture_->size().height / cell_.height);
    Vec2 corner = localBounds().origin();
    for (const char character : text_) {
        // With '0' first and four columns, '7' has index 7: column 3, row 1.
        const int index = static_cast<uint8_t>(character) - static_cast<uint8_t>(first_);
        if (index >= 0 && index < columns * rows) {
            const Rect region{cell_.at({index % columns, index / columns}), cell_};
            renderer.drawRect(placement.toWorld, {corner, cell_}, {texture_, region, color(), placement.opacity});
        }
        // Also for a character without a cell, which leaves a gap.
        corner.x += advance_;
    }
}

}  // namespace kx
