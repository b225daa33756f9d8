/*
 * Rebuilds its row of digit pictures when the number or the picture format changes, and skips the
 * work otherwise.
 */
#include "world/view/DigitNumber.h"

#include "world/view/EffectManager.h"

namespace kx {

DigitNumber::DigitNumber(std::string frameFormat) : frameFormat_(std::move(frameFormat)) {
    setAnchor(kCentre);
}

void DigitNumber::setNumber(int number) {
    constexpr int kOverlap = -2;
    if (std::exchange(number_, number) == number) return;
    removeAllChildren();
    Sprite* digits = EffectManager::getImageNumber(number, frameFormat_, "%d", true, kOverlap);
    setSize(digits->size());
    addChildAt(digits, size().centre());
}

void DigitNumber::setNumber(int number, std::string_view frameFormat) {
    if (frameFormat != frameFormat_) {
        frameFormat_ = frameFormat;
        // Forgetting the number makes the call below rebuild even when the value is the same.
        number_.reset();
    }
    setNumber(number);
}

}  // namespace kx
