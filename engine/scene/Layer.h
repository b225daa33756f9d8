// Screen-sized nodes: the plain layer, the coloured one and the scene.
#pragma once

#include "engine/scene/Node.h"

namespace kx {

/// As large as the visible area. It is placed by its corner, and scales and turns about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with one colour; the colour's alpha becomes its opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size);
    explicit ColorLayer(Color color = Color::hex(0, 0));

protected:
    void draw(Renderer& renderer, const Placement& placement) override;
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace kx
