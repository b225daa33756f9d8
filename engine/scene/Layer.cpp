/*
 * Sizes a new layer to the visible area and centres its anchor, and draws the coloured kind as a
 * filled box from the node's colour and the opacity already worked out in the placement.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace kx {

Layer::Layer() {
    setSize(visibleSize());
    setAnchor(kCentre);
    setPositionIsCorner(true);
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color) {
    Node::setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Placement& placement) {
    renderer.drawRect(placement.toWorld, localBounds(), {.color = color(), .opacity = placement.opacity});
}

}  // namespace kx
