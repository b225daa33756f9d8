// Text drawn from a picture of equal cells, such as a strip of digits.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace kx {

/// Cells run left to right, then down, in character order from `first`. Anchored at its bottom left.
class CellLabel : public Node {
public:
    /// Null for a missing picture.
    static CellLabel* create(std::string text, std::string_view file, Size cell, char first);
    CellLabel(Texture* texture, Size cell, char first) : texture_(texture), cell_(cell), first_(first) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// From one character's left edge to the next one's; the cell's width unless told otherwise.
    void setAdvance(float advance);
    std::string displayedText() const override { return text_; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    Ref<Texture> texture_;
    Size cell_;
    char first_;
    float advance_ = cell_.width;
    std::string text_;
};

}  // namespace kx
