// The element of the scene tree: a place, children, and what it does over time and on touch.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Notifications.h"
#include "engine/base/Object.h"
#include "engine/input/Touch.h"

namespace kx {

class Action;
class Renderer;

/// Where and how faintly a node is drawn.
struct Placement {
    Transform toWorld;
    float opacity = 1;
};

class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    Node(const Node&) = delete;
    ~Node() override;

    // --- The tree. Children are drawn by z, then in the order of adding; a negative z is behind its parent.

    /// Returns the child. Null, which is what a missing picture gives, is ignored.
    template <std::derived_from<Node> T>
    T* addChild(T* child) {
        if (child) adopt(child, child->zOrder(), child->tag());
        return child;
    }
    template <std::derived_from<Node> T>
    T* addChild(T* child, int z) {
        if (child) adopt(child, z, child->tag());
        return child;
    }
    template <std::derived_from<Node> T>
    T* addChild(T* child, int z, int tag) {
        if (child) adopt(child, z, tag);
        return child;
    }
    template <class T, class... Order>
    T* addChild(const Ref<T>& child, Order... order) {
        return addChild(child.get(), order...);
    }
    /// Adds the child and gives it a position.
    template <std::derived_from<Node> T>
    T* addChildAt(T* child, Vec2 position, int z = 0) {
        if (child) child->setPosition(position);
        return addChild(child, z);
    }

    /// Leaves the parent and stops the actions and schedules of the whole subtree. The node stays alive until the end
    /// of the frame, so a handler may remove its own node and go on. Removing twice is harmless.
    void removeFromParent();
    /// Leaves the parent; actions and schedules wait for the next time on stage.
    void detachFromParent();
    void removeChild(Node* child);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order. Copy it before adding or removing in a loop.
    const std::vector<Ref<Node>>& children() const;
    /// Direct children only.
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    /// This node or the first one below it with that name, depth first; null when there is none.
    Node* nodeNamed(std::string_view name);

    int zOrder() const { return z_; }
    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // --- Place. The position is where the anchor lies in the parent; scale and rotation turn about the anchor.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) {
        position_ = position;
        transformStale_ = true;
    }
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }

    /// In fractions of the size; it may lie outside 0..1.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size size);

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float both) { setScale(both, both); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    /// Degrees, clockwise. `rotationX` tilts the node's vertical lines and `rotationY` its horizontal ones.
    float rotation() const { return rotation_.x; }
    float rotationX() const { return rotation_.x; }
    float rotationY() const { return rotation_.y; }
    void setRotation(float degrees) { setRotation(degrees, degrees); }
    void setRotation(float degreesX, float degreesY);

    /// The position then places the bottom-left corner, while scale and rotation still turn about the anchor.
    void setPositionIsCorner(bool isCorner);
    /// The node's own space, in which its children are placed, then starts at the anchor and not at the corner.
    void setOriginAtAnchor(bool atAnchor);

    /// The node's box in its own space, in its parent's, and in the world.
    Rect localBounds() const { return {originAtAnchor_ ? -size_.at(anchor_) : Vec2{}, size_}; }
    Rect bounds() const { return transform().bounds(localBounds()); }
    Rect worldBounds() const { return worldTransform().bounds(localBounds()); }

    const Transform& transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform()(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse()(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    bool containsWorldPoint(Vec2 world) const { return localBounds().contains(toLocal(world)); }

    // --- Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, as are all its ancestors.
    bool isShown() const;

    uint8_t opacity() const { return opacity_; }
    void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    /// Lets this node's opacity fade everything below it too.
    bool cascadesOpacity() const { return cascadesOpacity_; }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    /// Multiplies what the node itself draws.
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    /// Cuts the children to the node's upright box.
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }
    /// Whether an ancestor that clips its children hides this point.
    bool isClippedAt(Vec2 world) const;

    /// What a reader sees on this node itself, for tools: its words, and the name of its picture.
    virtual std::string displayedText() const { return {}; }
    virtual std::string displayedPicture() const { return {}; }

    // --- The stage. Overrides call the base, which passes the event on to the children.

    bool isOnStage() const { return onStage_; }
    virtual void onEnter();
    virtual void onEnterFinished();
    virtual void onExitStarted();
    virtual void onExit();

    /// Observes until the node next leaves the stage; call it from `onEnter`.
    void observeOnStage(std::string_view name, NotificationHandler handler);
    /// Observes until the node is destroyed.
    void observe(std::string_view name, NotificationHandler handler);
    void stopObserving(std::string_view name);

    // --- Time. Actions and schedules wait while the node is off stage.

    /// Starts the action afresh. An action runs on one node at a time.
    void run(Action* action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool isRunningAction(int tag) const;
    bool hasActions() const;

    /// Calls `update` every frame; lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*elapsedSeconds*/) {}
    /// Calls first after one interval (0: every frame). Scheduling a running key again changes its interval.
    void schedule(std::string_view key, float intervalSeconds, std::function<void()> callback);
    void schedule(std::string_view key, float intervalSeconds, std::function<void(float elapsedSeconds)> callback);
    void scheduleOnce(std::string_view key, float delaySeconds, std::function<void()> callback);
    void unschedule(std::string_view key);
    /// Includes the per-frame update.
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    // --- Touch (see TouchDispatcher). An enabled node is asked while it is on stage, wherever the touch is and
    // whether or not it is visible.

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    int touchPriority() const { return touchPriority_; }
    virtual void setTouchPriority(int priority);
    /// True unless set: a touch this node claims goes no further.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    /// True claims the touch. Unless overridden a node claims every touch, which makes it a blocker.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    /// For tools: whom a touch that this node has claimed is for, where the node only passes touches on.
    virtual Node* touchedPart(Vec2 /*world*/) { return this; }

    // --- Drawing.

    /// Draws the node and its subtree; `parent` is how its parent passes itself on.
    void visit(Renderer& renderer, const Placement& parent);

protected:
    /// The node's own picture, in its own space.
    virtual void draw(Renderer& /*renderer*/, const Placement& /*placement*/) {}
    /// The node and its children in order. Override to wrap them in a mask, or to bring them up to date first.
    virtual void drawSubtree(Renderer& renderer, const Placement& own, const Placement& forChildren);

    virtual void onSizeChanged() {}
    virtual void onChildAdded(Node* /*child*/) {}
    virtual void onChildRemoved(Node* /*child*/) {}

private:
    struct Activity;

    void adopt(Node* child, int z, int tag);
    void stopSubtree();
    void stepActions(float elapsedSeconds);
    Activity& activity();
    template <class Visitor>
    void forEachChild(Visitor visitor);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 rotation_;
    Size size_;
    mutable Transform transform_;
    Color color_;
    uint8_t opacity_ = 255;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool clipsChildren_ = false;
    bool positionIsCorner_ = false;
    bool originAtAnchor_ = false;
    bool onStage_ = false;
    bool enterFinished_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    mutable bool transformStale_ = false;
    mutable bool childrenUnsorted_ = false;
    mutable std::vector<Ref<Node>> children_;
    Node* parent_ = nullptr;
    int z_ = 0;
    int tag_ = kNoTag;
    int touchPriority_ = 0;
    uint64_t arrival_ = 0;
    std::string name_;
    std::unique_ptr<Activity> activity_;
};

}  // namespace kx
