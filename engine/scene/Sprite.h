// A node that shows a picture.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace kx {

class Material;

/// Anchored at its centre and as large as its picture. Sprites that follow each other with one texture share a draw
/// call, so any plain parent serves as their batch.
class Sprite : public Node {
public:
    /// Shows nothing until it is given a frame.
    static Sprite* create() { return make<Sprite>(); }
    /// These give null for a missing picture, which is logged.
    static Sprite* create(std::string_view file) { return create(SpriteFrame::ofFile(file)); }
    static Sprite* fromSheet(std::string_view frameName) { return create(SpriteFrame::named(frameName)); }
    static Sprite* create(SpriteFrame* frame) { return frame ? make<Sprite>(frame) : nullptr; }
    explicit Sprite(SpriteFrame* frame = nullptr);
    ~Sprite() override;

    SpriteFrame* frame() const { return frame_; }
    /// Takes the frame's size too. Null shows nothing.
    void setFrame(SpriteFrame* frame);
    void setFile(std::string_view file) { setFrame(SpriteFrame::ofFile(file)); }
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }

    /// Mirrors the picture inside its box; children are not affected.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    void setBlend(Blend blend) { blend_ = blend; }
    /// A shader of its own; null is the standard one.
    Material* material() const { return material_; }
    void setMaterial(Material* material);

    std::string displayedPicture() const override { return frame_ ? frame_->name() : std::string(); }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;
    /// Draws the part of the picture that lies in `window`, given in the picture's own points.
    void drawPart(Renderer& renderer, const Placement& placement, const Rect& window, const Rect& target);

private:
    Ref<SpriteFrame> frame_;
    Ref<Material> material_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace kx
