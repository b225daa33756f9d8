// The base of all widgets: a node that can be tapped, dimmed, focused and cloned.
#pragma once

#include "engine/ui/Lookup.h"
#include "engine/ui/Press.h"

namespace kx::ui {

/// Anchored at its centre, with its children (widgets or plain nodes) placed from that anchor; panels differ.
/// It is as large as what it shows until `setSize` fixes its size. Touches reach it through a `WidgetLayer` above it.
class Widget : public Node, public Lookup {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;

    static Widget* create() { return make<Widget>(); }
    Widget();

    /// Both replace the earlier handler and make the widget touchable. A tap is a touch that ends inside.
    void onTap(TapHandler handler);
    void onTouch(TouchHandler handler);
    using Lookup::onTap;
    /// The latest touch: `start` and `location`.
    const Touch& lastTouch() const { return lastTouch_; }

    /// Touchable, bright and focused are separate: a dimmed or transparent widget still takes touches.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool isBright() const { return bright_; }
    virtual void setBright(bool bright);
    /// A focused button looks pressed until it is told otherwise, as a chosen tab does.
    bool isFocused() const { return focused_; }
    void setFocused(bool focused);
    /// Bright and touchable together.
    void setEnabled(bool enabled);
    /// A finger is down on it.
    bool isPressed() const { return pressed_; }

    /// Makes the widget take its touches straight from the dispatcher, with no widget layer.
    void takeTouchesAt(int priority);
    /// Use `setTouchable`.
    void setTouchEnabled(bool) = delete;
    /// Touchable, shown, not clipped away there, and under that world point.
    bool isHitBy(Vec2 world) const;

    /// For the kinds that show a text or a picture; on any other these are logged as mistakes.
    virtual void setText(std::string text);
    virtual void setPicture(std::string_view name);
    virtual void setTextColor(Color color) { setColor(color); }
    using Lookup::setPicture;
    using Lookup::setText;

    /// Fixes the size, until `releaseSize` lets it follow the content again.
    void setSize(Size size) override;
    void releaseSize();
    /// A child that covers the widget's box, for plain nodes that are placed from the box's bottom left corner.
    Node* rendererNode();
    /// Where a layout's children go: the widget itself, or a scrolling view's content.
    virtual Node* childHost() { return this; }

    /// A copy with copies of all child widgets, but without handlers, actions and plain nodes. A subclass from
    /// outside the engine is copied as the kind it derives from.
    Widget* clone();
    template <class T>
    T* clone() {
        return dynamic_cast<T*>(clone());
    }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { ownPress_.move(touch); }
    void onTouchEnded(const Touch& touch) override { ownPress_.end(touch); }
    void onTouchCancelled(const Touch& touch) override { ownPress_.cancel(touch); }
    void onExit() override;

protected:
    /// Pressed, focused or bright has changed.
    virtual void onLookChanged() {}
    /// Called before the handlers.
    virtual void onTouchPhase(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// The area that takes touches, in the widget's own space.
    virtual Rect touchArea() const { return localBounds(); }
    /// The widget's colour, darker while it is dimmed.
    Color shownColor() const { return bright_ ? color() : dimmed(color()); }
    static Color dimmed(Color color, float share = 0.55f);

    /// The size it has unless one was set. Call `followContent` when that changes.
    virtual Size naturalSize() const { return size(); }
    void followContent();
    void onSizeChanged() override;
    bool isRendererNode(const Node* node) const { return node == rendererNode_; }

    /// A new widget with this kind's own settings; `clone` adds what all widgets have.
    virtual Widget* cloneKind() const { return create(); }

    /// A scrolling view follows every touch on itself or inside it, and answers true once that is a drag.
    virtual bool scrolls() const { return false; }
    virtual bool scrollWith(TouchPhase /*phase*/, const Touch& /*touch*/) { return false; }

private:
    friend class Press;

    Node* lookupRoot() final { return this; }
    void handleTouch(TouchPhase phase, const Touch& touch);
    void changeLook(bool& flag, bool value);

    TapHandler tapHandler_;
    TouchHandler touchHandler_;
    Touch lastTouch_;
    Press ownPress_;
    Ref<Node> rendererNode_;
    bool touchable_ = false;
    bool bright_ = true;
    bool focused_ = false;
    bool pressed_ = false;
    bool fixedSize_ = false;
};

}  // namespace kx::ui
