// Layers that stand between a screen and what lies beneath it.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

/// A dimming curtain that swallows every touch that reaches it.
class MaskLayer : public ColorLayer {
public:
    static MaskLayer* create() { return createMaskWithColor({0, 0, 0, 150}); }
    static MaskLayer* createMaskWithColor(Color color) { return make<MaskLayer>(color); }
    static MaskLayer* createMaskWithSizeAndColor(Size size, Color color);
    explicit MaskLayer(Color color);

    void setMaskTouchPriority(int priority) { setTouchPriority(priority); }
};

/// An invisible wall just beneath the windows.
class NoTouchLayer : public Layer {
public:
    static NoTouchLayer* create() { return make<NoTouchLayer>(); }
    NoTouchLayer();
};

/// The base of full-screen overlays. It hears touches, and claims none unless a subclass does.
class JJLayer : public Layer {
public:
    JJLayer();
    bool onTouchBegan(const Touch& /*touch*/) override { return false; }
};

}  // namespace kx
