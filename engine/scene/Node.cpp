/*
 * Keeps the scene tree, passes stage events through it, places nodes and draws them. A child added
 * to a node on stage gets onEnter and then onEnterFinished; leaving runs onExitStarted and then
 * onExit, and the flags onStage_ and enterFinished_ guard against repeating an event. Transforms
 * and the order of children are cached: setters mark them stale, and the next reader rebuilds
 * them. Drawing starts at visit, which works out the placement and hands it to drawSubtree.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NodeActivity.h"

namespace kx {
namespace {

// Shared by all nodes and only ever raised, so a larger number means added later; it settles the
// order among equal z, which the sort alone does not preserve.
uint64_t arrivals = 0;

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

Node::Node() = default;

Node::~Node() {
    if (touchEnabled_) TouchDispatcher::instance().remove(this);
    // A child that is still referenced elsewhere outlives this node, and its plain parent pointer
    // would dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

/// Over a copy, because stage events add and remove children.
template <class Visitor>
void Node::forEachChild(Visitor visitor) {
    if (children_.empty()) return;
    for (const auto& child : std::vector(children())) {
        if (child->parent_ == this) visitor(*child);
    }
}

void Node::adopt(Node* child, int z, int tag) {
    if (!softAssert(!child->parent_ && child != this, "the child already has a parent")) return;
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = ++arrivals;
    // Adding z 0 after z 5 marks the list unsorted; an equal or higher z belongs at the end
    // anyway, as its arrival is the latest.
    childrenUnsorted_ |= !children_.empty() && children_.back()->z_ > z;
    children_.emplace_back(child);
    onChildAdded(child);
    // The state is checked afresh, since onChildAdded or onEnter may have moved the child. While
    // this node is itself still entering, its own onEnterFinished reaches the child later.
    if (onStage_ && child->parent_ == this && !child->onStage_) child->onEnter();
    if (enterFinished_ && child->onStage_ && !child->enterFinished_) child->onEnterFinished();
}

void Node::detachFromParent() {
    if (!parent_) return;
    // The parent's list may hold the last reference, and the rest of this method still needs the
    // node.
    keepForFrame();
    const Ref<Node> parent = parent_;
    // Off the parent's list first, so that an exit handler which removes this node again finds nothing to do.
    if (std::erase_if(parent->children_, [this](const Ref<Node>& child) { return child == this; }) == 0) return;
    if (enterFinished_) onExitStarted();
    if (onStage_) onExit();
    parent_ = nullptr;
    parent->onChildRemoved(this);
}

void Node::removeFromParent() {
    if (!parent_) return;
    detachFromParent();
    stopSubtree();
}

void Node::removeChild(Node* child) {
    if (child && child->parent_ == this) child->removeFromParent();
}

void Node::removeAllChildren() {
    forEachChild([](Node& child) { child.removeFromParent(); });
}

void Node::stopSubtree() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_) child->stopSubtree();
}

const std::vector<Ref<Node>>& Node::children() const {
    if (std::exchange(childrenUnsorted_, false)) {
        std::ranges::sort(children_, {}, [](const Ref<Node>& child) { return std::pair(child->z_, child->arrival_); });
    }
    return children_;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children(), tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::nodeNamed(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& child : children()) {
        if (Node* found = child->nodeNamed(name)) return found;
    }
    return nullptr;
}

void Node::setZOrder(int z) {
    if (std::exchange(z_, z) != z && parent_) parent_->childrenUnsorted_ = true;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setSize(Size size) {
    if (std::exchange(size_, size) == size) return;
    transformStale_ = true;
    onSizeChanged();
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformStale_ = true;
}

void Node::setRotation(float degreesX, float degreesY) {
    rotation_ = {degreesX, degreesY};
    transformStale_ = true;
}

void Node::setPositionIsCorner(bool isCorner) {
    positionIsCorner_ = isCorner;
    transformStale_ = true;
}

void Node::setOriginAtAnchor(bool atAnchor) {
    originAtAnchor_ = atAnchor;
    transformStale_ = true;
}

const Transform& Node::transform() const {
    if (!transformStale_) return transform_;
    transformStale_ = false;
    transform_.xAxis = {scale_.x, 0};
    transform_.yAxis = {0, scale_.y};
    if (rotation_ != Vec2{}) {
        const Vec2 radians = rotation_ * kRadiansPerDegree;
        // With y upwards, 90 degrees turns the x axis to (0, -1) and the y axis to (1, 0), which
        // is clockwise.
        transform_.xAxis = Vec2{std::cos(radians.y), -std::sin(radians.y)} * scale_.x;
        transform_.yAxis = Vec2{std::sin(radians.x), std::cos(radians.x)} * scale_.y;
    }
    const Vec2 pivot = size_.at(anchor_);
    transform_.origin = positionIsCorner_ ? position_ + pivot : position_;
    // Steps back from the anchor to the corner along the turned and scaled axes. For size 100 x
    // 50, a centre anchor, corner position (10, 20) and scale 2, the origin goes from (60, 45) to
    // (-40, -5), so the centre stays at (60, 45).
    if (!originAtAnchor_) transform_.origin -= transform_.turn(pivot);
    return transform_;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::isClippedAt(Vec2 world) const {
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->clipsChildren_ && !above->worldBounds().contains(world)) return true;
    }
    return false;
}

void Node::onEnter() {
    onStage_ = true;
    if (activity_) activity_->setPaused(false);
    // Before the children, which therefore come first at equal priority.
    if (touchEnabled_) TouchDispatcher::instance().add(this);
    forEachChild([this](Node& child) {
        if (onStage_ && !child.onStage_) child.onEnter();
    });
}

void Node::onEnterFinished() {
    // Stays false if a handler took the node off the stage in the meantime.
    enterFinished_ = onStage_;
    forEachChild([](Node& child) {
        if (child.onStage_ && !child.enterFinished_) child.onEnterFinished();
    });
}

void Node::onExitStarted() {
    enterFinished_ = false;
    forEachChild([](Node& child) {
        if (child.enterFinished_) child.onExitStarted();
    });
}

void Node::onExit() {
    onStage_ = false;
    enterFinished_ = false;
    if (activity_) {
        activity_->setPaused(true);
        activity_->onStage.clear();
    }
    if (touchEnabled_) TouchDispatcher::instance().remove(this);
    forEachChild([](Node& child) {
        if (child.onStage_) child.onExit();
    });
}

void Node::setTouchEnabled(bool enabled) {
    // Off stage only the flag changes, and onEnter registers the node later.
    if (std::exchange(touchEnabled_, enabled) == enabled || !onStage_) return;
    if (enabled) {
        TouchDispatcher::instance().add(this);
    } else {
        TouchDispatcher::instance().remove(this);
    }
}

void Node::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) != priority) TouchDispatcher::instance().reorder(this);
}

void Node::visit(Renderer& renderer, const Placement& parent) {
    if (!visible_) return;
    // A parent at 0.5 and an own opacity of 128 give about 0.25. Children get that only if the
    // opacity cascades, else the parent's 0.5.
    const Placement own{parent.toWorld * transform(), parent.opacity * static_cast<float>(opacity_) / 255};
    drawSubtree(renderer, own, {own.toWorld, cascadesOpacity_ ? own.opacity : parent.opacity});
}

void Node::drawSubtree(Renderer& renderer, const Placement& own, const Placement& forChildren) {
    if (children_.empty()) {
        draw(renderer, own);
        return;
    }
    if (clipsChildren_) renderer.pushClip(own.toWorld.bounds(localBounds()));
    size_t next = 0;
    // The call to children() sorts the list before it is walked by index. With z of -1, 0 and 3,
    // the first is drawn behind this node and the other two over it.
    for (children(); next < children_.size() && children_[next]->z_ < 0; ++next) {
        children_[next]->visit(renderer, forChildren);
    }
    draw(renderer, own);
    for (; next < children_.size(); ++next) children_[next]->visit(renderer, forChildren);
    if (clipsChildren_) renderer.popClip();
}

}  // namespace kx
