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

/// Swallows every touch for a moment after words that close on a tap have gone: a player who skips text taps fast,
/// and the tap after the last line would otherwise act on what lies beneath.
class TapGuard : public Layer {
public:
    static constexpr float kSeconds = 1.0f / 3;
    /// Taps that keep coming keep it up, for this long at most.
    static constexpr float kLongestSeconds = 1;
    /// Over the running scene; a guard already there is begun again.
    static void raise();
    TapGuard();

    bool onTouchBegan(const Touch& touch) override;

private:
    void holdOn();

    float age_ = 0;
};

/// The base of full-screen overlays. It hears touches, and claims none unless a subclass does.
class JJLayer : public Layer {
public:
    JJLayer();
    bool onTouchBegan(const Touch& /*touch*/) override { return false; }
};

}  // namespace kx
