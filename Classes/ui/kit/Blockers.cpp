#include "ui/kit/Blockers.h"

#include "ui/kit/TouchPriority.h"

namespace kx {

MaskLayer* MaskLayer::createMaskWithSizeAndColor(Size size, Color color) {
    MaskLayer* mask = createMaskWithColor(color);
    mask->setSize(size);
    return mask;
}

MaskLayer::MaskLayer(Color color) : ColorLayer(color) {
    setTouchPriority(TouchPriority::kMask);
    setTouchEnabled(true);
}

NoTouchLayer::NoTouchLayer() {
    setTouchPriority(TouchPriority::kBelowWindow);
    setTouchEnabled(true);
}

JJLayer::JJLayer() {
    setTouchPriority(TouchPriority::kOverlay);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

}  // namespace kx
