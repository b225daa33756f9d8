#include "ui/kit/Blockers.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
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

void TapGuard::raise() {
    Node* scene = Director::instance().runningScene();
    if (!scene) return;
    constexpr std::string_view kName = "TapGuard";
    Node* guard = scene->nodeNamed(kName);
    if (!guard) {
        guard = scene->addChild(make<TapGuard>());
        guard->setName(std::string(kName));
    }
    guard->stopAllActions();
    guard->run(act::sequence({act::delay(kSeconds), act::removeSelf()}));
}

TapGuard::TapGuard() {
    setTouchPriority(TouchPriority::kTapGuard);
    setTouchEnabled(true);
}

JJLayer::JJLayer() {
    setTouchPriority(TouchPriority::kOverlay);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

}  // namespace kx
