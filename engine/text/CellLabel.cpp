#include "engine/text/CellLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace kx {

CellLabel* CellLabel::create(std::string text, std::string_view file, Size cell, char first) {
    Texture* texture = TextureCache::instance().load(file);
    if (!texture || cell.width < 1 || cell.height < 1) return nullptr;
    auto* label = make<CellLabel>(texture, cell, first);
    label->setText(std::move(text));
    return label;
}

void CellLabel::setText(std::string text) {
    text_ = std::move(text);
    setSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void CellLabel::draw(Renderer& renderer, const Placement& placement) {
    const int columns = static_cast<int>(texture_->size().width / cell_.width);
    const int rows = static_cast<int>(texture_->size().height / cell_.height);
    Vec2 corner = localBounds().origin();
    for (const char character : text_) {
        const int index = static_cast<uint8_t>(character) - static_cast<uint8_t>(first_);
        if (index >= 0 && index < columns * rows) {
            const Rect region{cell_.at({index % columns, index / columns}), cell_};
            renderer.drawRect(placement.toWorld, {corner, cell_}, {texture_, region, color(), placement.opacity});
        }
        corner.x += cell_.width;
    }
}

}  // namespace kx
