/*
 * Moves a container node with the finger. Touches reach the motion in the layer's own coordinates,
 * and its callback copies the resulting offset to the container and then calls onScrolled.
 */
#include "engine/ui/ScrollLayer.h"

namespace kx::ui {

ScrollLayer::ScrollLayer(Size view, Axis axis)
    : container_(Node::create()), motion_(this, [this] {
          container_->setPosition(motion_.offset());
          onScrolled();
      }) {
    motion_.setAxis(axis);
    setSize(view);
    setClipsChildren(true);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

bool ScrollLayer::init() {
    addChild(container_);
    return Layer::init();
}

void ScrollLayer::setContentSize(Size size) {
    container_->setSize(size);
    motion_.setSizes(this->size(), size);
}

bool ScrollLayer::onTouchBegan(const Touch& touch) {
    if (!isShown() || !containsWorldPoint(touch.location) || isClippedAt(touch.location)) return false;
    // A second finger replaces the first, whose moves and lifting are ignored from then on.
    finger_ = touch.id;
    motion_.grab(toLocal(touch.location));
    return true;
}

void ScrollLayer::onTouchMoved(const Touch& touch) {
    if (follows(touch)) motion_.follow(toLocal(touch.location));
}

void ScrollLayer::onTouchEnded(const Touch& touch) {
    if (!follows(touch)) return;
    finger_.reset();
    motion_.release();
}

void ScrollLayer::onExit() {
    // Forgotten here, so that a finger still down cannot move the content after the layer has
    // left.
    finger_.reset();
    motion_.release();
    Layer::onExit();
}

}  // namespace kx::ui
