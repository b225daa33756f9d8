/*
 * Draws a frame by working out two matching rectangles, one in the node's box and one in the
 * texture. An ordinary sprite asks for the whole picture, while a derived class can pass a smaller
 * window to the same routine. Flipping is applied last, to both rectangles.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace kx {

Sprite::Sprite(SpriteFrame* frame) {
    setAnchor(kCentre);
    setFrame(frame);
}

Sprite::~Sprite() = default;

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    // Null leaves the size as it was.
    if (frame) setSize(frame->size());
}

void Sprite::setMaterial(Material* material) {
    material_ = material;
}

void Sprite::draw(Renderer& renderer, const Placement& placement) {
    if (frame_) drawPart(renderer, placement, {{}, frame_->size()}, localBounds());
}

void Sprite::drawPart(Renderer& renderer, const Placement& placement, const Rect& window, const Rect& target) {
    const Rect content = frame_->content();
    // Only the part of the window that the frame has content for is drawn.
    const Rect part = content.intersection(window);
    if (part.isEmpty() || target.isEmpty()) return;

    const Vec2 stretch{target.width / window.width, target.height / window.height};
    Rect shown{target.x + (part.x - window.x) * stretch.x, target.y + (part.y - window.y) * stretch.y,
               part.width * stretch.x, part.height * stretch.y};
    // Points count upwards but texture rows count down, so the vertical offset is measured from
    // the top edges.
    Rect region{frame_->region().x + part.x - content.x, frame_->region().y + content.top() - part.top(), part.width,
                part.height};
    if (flippedX_) {
        // In a box from 0 to 100, a part at 10..30 moves to 70..90.
        shown.x = 2 * localBounds().centre().x - shown.right();
        // Starting at the right edge with a negative width reads the texture backwards.
        region = {region.right(), region.y, -region.width, region.height};
    }
    if (flippedY_) {
        shown.y = 2 * localBounds().centre().y - shown.top();
        region = {region.x, region.top(), region.width, -region.height};
    }
    renderer.drawRect(placement.toWorld, shown,
                      {frame_->texture(), region, color(), placement.opacity, blend_, material_});
}

}  // namespace kx
