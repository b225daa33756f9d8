// A scrolling window onto plain nodes, with a touch priority of its own.
#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "engine/ui/ScrollMotion.h"

namespace kx::ui {

/// Placed by its bottom left corner. It claims the touches in its box but does not swallow them; a widget inside it
/// loses its touch when that becomes a drag.
class ScrollLayer : public Layer {
public:
    static ScrollLayer* create(Size view, Axis axis = Axis::Vertical) { return make<ScrollLayer>(view, axis); }
    ScrollLayer(Size view, Axis axis);
    bool init() override;

    /// The node that moves; put the content here.
    Node* container() const { return container_; }
    Size contentSize() const { return container_->size(); }
    /// Keeps the distance scrolled from the top, or the left.
    void setContentSize(Size size);

    Axis axis() const { return motion_.axis(); }
    void setAxis(Axis axis) { motion_.setAxis(axis); }
    void setBounce(bool bounces) { motion_.setBounce(bounces); }

    /// The container's position. At the top of a vertical view its y is the view's height less the content's.
    Vec2 offset() const { return motion_.offset(); }
    /// At once or over that time, and never beyond the content's ends.
    void setOffset(Vec2 offset, float seconds = 0) { motion_.scrollTo(along(axis(), offset), seconds); }
    void scrollToStart(float seconds = 0) { motion_.scrollTo(motion_.start(), seconds); }
    /// Whether the present touch, or else the last one, has scrolled it.
    bool hasDragged() const { return motion_.hasDragged(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { ScrollLayer::onTouchEnded(touch); }
    void onExit() override;

protected:
    virtual void onScrolled() {}
    void onSizeChanged() override { motion_.setSizes(size(), contentSize()); }
    /// The latest finger to touch down is the one that scrolls.
    bool follows(const Touch& touch) const { return touch.id == finger_; }

private:
    Ref<Node> container_;
    ScrollMotion motion_;
    std::optional<int> finger_;
};

}  // namespace kx::ui
