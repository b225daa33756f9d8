/*
 * Gives widgets their shared behaviour: touches, look, size and cloning. A touch that hits goes to
 * ownPress_, and handleTouch turns each phase into the pressed look, the subclass hook and the
 * handlers. The size follows the content until setSize fixes it, and the renderer node is kept on
 * the widget's box.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Log.h"

namespace kx::ui {

Widget::Widget() {
    setAnchor(kCentre);
    setOriginAtAnchor(true);
}

void Widget::onTap(TapHandler handler) {
    tapHandler_ = std::move(handler);
    touchable_ = true;
}

void Widget::onTouch(TouchHandler handler) {
    touchHandler_ = std::move(handler);
    touchable_ = true;
}

void Widget::setBright(bool bright) {
    changeLook(bright_, bright);
}

void Widget::setFocused(bool focused) {
    changeLook(focused_, focused);
}

void Widget::setEnabled(bool enabled) {
    setBright(enabled);
    setTouchable(enabled);
}

void Widget::changeLook(bool& flag, bool value) {
    // The flag already has its new value when onLookChanged runs, so an override can read the
    // state directly. Setting the same value again causes no redraw.
    if (std::exchange(flag, value) != value) onLookChanged();
}

Color Widget::dimmed(Color color, float share) {
    // Fractions are cut off: 255 at a share of 0.55 becomes 140. Alpha stays as it is.
    const auto dim = [share](uint8_t channel) { return static_cast<uint8_t>(channel * share); };
    return {dim(color.r), dim(color.g), dim(color.b), color.a};
}

void Widget::setText(std::string /*text*/) {
    logMissing("widget with a text", name());
}

void Widget::setPicture(std::string_view /*name*/) {
    logMissing("widget with a picture", name());
}

void Widget::takeTouchesAt(int priority) {
    touchable_ = true;
    setTouchPriority(priority);
    // Named with its class, because Widget deletes its own setTouchEnabled.
    Node::setTouchEnabled(true);
}

bool Widget::isHitBy(Vec2 world) const {
    return touchable_ && isShown() && touchArea().contains(toLocal(world)) && !isClippedAt(world);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!isHitBy(touch.location)) return false;
    ownPress_.begin(this, touch);
    return true;
}

void Widget::onExit() {
    ownPress_.cancel();
    Node::onExit();
}

void Widget::handleTouch(TouchPhase phase, const Touch& touch) {
    // A handler may remove the widget, yet its members are still used after the handler returns.
    keepForFrame();
    lastTouch_ = touch;
    // Sliding off the widget ends the pressed look and sliding back restores it. On Ended and
    // Cancelled the flag is cleared before the handlers run, so isPressed is false inside them.
    changeLook(pressed_, phase == TouchPhase::Began || (phase == TouchPhase::Moved && isHitBy(touch.location)));
    onTouchPhase(phase, touch);
    // A copy, since a handler may replace itself.
    if (const TouchHandler handler = touchHandler_) handler(this, phase);
    if (phase == TouchPhase::Ended) tapHandler_(this);
}

void Widget::setSize(Size size) {
    fixedSize_ = true;
    Node::setSize(size);
}

void Widget::releaseSize() {
    fixedSize_ = false;
    followContent();
}

void Widget::followContent() {
    // Goes to Node directly, since the widget's own setSize would mark the size as fixed.
    if (!fixedSize_) Node::setSize(naturalSize());
}

void Widget::onSizeChanged() {
    if (!rendererNode_) return;
    rendererNode_->setSize(size());
    rendererNode_->setPosition(localBounds().origin());
}

Node* Widget::rendererNode() {
    // Made on first use, and again if the earlier one has been taken out of this widget.
    if (!rendererNode_ || rendererNode_->parent() != this) {
        rendererNode_ = Node::create();
        addChild(rendererNode_);
    }
    // Fits a new node to the box at once. The class is named to avoid the virtual call, as an
    // override that asks for the renderer node would come back here without end.
    Widget::onSizeChanged();
    return rendererNode_;
}

Widget* Widget::clone() {
    Widget* copy = cloneKind();
    copy->setName(name());
    copy->setTag(tag());
    copy->setZOrder(zOrder());
    copy->setAnchor(anchor());
    copy->setPosition(position());
    copy->setScale(scaleX(), scaleY());
    copy->setRotation(rotationX(), rotationY());
    copy->setVisible(isVisible());
    copy->setOpacity(opacity());
    copy->setCascadesOpacity(cascadesOpacity());
    copy->setColor(color());
    copy->setClipsChildren(clipsChildren());
    copy->setTouchable(touchable_);
    copy->setBright(bright_);
    copy->setFocused(focused_);
    // Only a fixed size is copied, because setSize would stop the copy from following its content.
    // For a fixed copy followContent then does nothing.
    if (fixedSize_) copy->setSize(size());
    copy->followContent();
    for (Node* child : childHost()->children()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) copy->childHost()->addChild(widget->clone());
    }
    return copy;
}

}  // namespace kx::ui
