/*
 * Puts each blocking layer at its touch priority and runs the timed guard against stray taps. The
 * plain layers are set up in their constructors alone. The guard sits on the running scene under a
 * fixed name, by which a later call finds it again, and it removes itself once its delay has run
 * out.
 */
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
    auto* guard = dynamic_cast<TapGuard*>(scene->nodeNamed(kName));
    if (!guard) {
        guard = scene->addChild(make<TapGuard>());
        guard->setName(std::string(kName));
    }
    guard->age_ = 0;
    guard->holdOn();
}

TapGuard::TapGuard() {
    setTouchPriority(TouchPriority::kTapGuard);
    setTouchEnabled(true);
    schedule("age", 0, [this](float elapsedSeconds) { age_ += elapsedSeconds; });
}

// A tap at 0.6 seconds begins the delay anew, as 0.6 + 1/3 is still under 1; a tap at 0.7 is
// swallowed but prolongs nothing.
bool TapGuard::onTouchBegan(const Touch&) {
    // A player still skipping has not looked up yet.
    if (age_ + kSeconds <= kLongestSeconds) holdOn();
    return true;
}

void TapGuard::holdOn() {
    // Drops the removal still pending, which would otherwise end the new hold early.
    stopAllActions();
    run(act::sequence({act::delay(kSeconds), act::removeSelf()}));
}

JJLayer::JJLayer() {
    setTouchPriority(TouchPriority::kOverlay);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

}  // namespace kx
