/*
 * Scrolls two identical stacks of pictures to the left, moving the leading one by the speed and
 * placing the trailing one against its right edge, and swaps their parts once the leading one has
 * passed its own width.
 */
#include "world/view/LoopPlayAction.h"

#include "data/WorldTables.h"
#include "engine/scene/Sprite.h"

namespace kx {
namespace {

constexpr float kOverlap = 1;  // Hides the seam between the two copies.

// Later pictures are children of the first, so moving that one moves the stack; a picture without
// an offset sits at 0.
Sprite* stackPictures(const BackgroundDescribe& background) {
    Sprite* base = background.pic.empty() ? nullptr : Sprite::create("pics/bg/" + background.pic.front());
    if (!base) return nullptr;
    base->setAnchor({0, 0.5f});
    for (size_t i = 1; i < background.pic.size(); ++i) {
        const float y = i < background.offsetY.size() ? background.offsetY[i] : 0;
        if (Sprite* strip = base->addChildAt(Sprite::create("pics/bg/" + background.pic[i]), {0, y})) {
            strip->setAnchor(kBottomLeft);
        }
    }
    return base;
}

}  // namespace

bool LoopPlayAction::init() {
    const BackgroundDescribe* background = BackgroundLib::getBgDesc(bgId_);
    leading_ = background ? addChild(stackPictures(*background)) : nullptr;
    if (!leading_) return false;
    trailing_ = addChildAt(stackPictures(*background), {leading_->width() - kOverlap, 0});
    setCascadesOpacity(true);
    scheduleUpdate();
    return true;
}

void LoopPlayAction::update(float) {
    leading_->setX(leading_->x() - speed_);
    // A copy 960 wide at speed 10 still leads at -960; at -970 the other takes over and starts
    // from 0.
    if (leading_->x() < -leading_->width()) {
        std::swap(leading_, trailing_);
        leading_->setX(0);
    }
    trailing_->setX(leading_->x() + leading_->width() - kOverlap);
}

}  // namespace kx
