// Widgets that scroll: freely placed content, a list of rows, and pages.
#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollMotion.h"

namespace kx::ui {

/// A clipping panel around a larger one, its content. It starts vertical, bouncing and at the top.
/// While it is not touchable only code scrolls it; its children still take taps.
class ScrollView : public Panel {
public:
    static ScrollView* create(Size size, Axis axis = Axis::Vertical) { return sized<ScrollView>(size, axis); }
    ScrollView();
    bool init() override;

    Panel* content() const { return content_; }
    Node* childHost() override { return content_; }
    /// These act on the content.
    template <class Child, class... Order>
    auto* addChild(Child child, Order... order) {
        return content_->addChild(child, order...);
    }
    template <class T>
    T* addChildAt(T* child, Vec2 position, int z = 0) {
        return content_->addChildAt(child, position, z);
    }
    void removeAllChildren() { content_->removeAllChildren(); }

    /// Never less than the view's. A change keeps the distance scrolled from the start.
    Size innerSize() const { return content_->size(); }
    void setInnerSize(Size size);
    Axis axis() const { return motion_.axis(); }
    virtual void setAxis(Axis axis) { motion_.setAxis(axis); }
    void setBounce(bool bounces) { motion_.setBounce(bounces); }

    /// How far it has scrolled from its top, or its left.
    float scrolled() const { return std::abs(along(axis(), motion_.offset()) - motion_.start()); }
    /// At once, or slowing down over that time.
    void scrollTo(float distance, float seconds = 0);
    void scrollToStart(float seconds = 0) { scrollTo(0, seconds); }
    void scrollToEnd(float seconds = 0) { motion_.scrollTo(motion_.end(), seconds); }

protected:
    template <class Kind>
    static Kind* sized(Size size, Axis axis) {
        Kind* view = make<Kind>();
        view->setAxis(axis);
        view->setSize(size);
        return view;
    }
    ScrollMotion& motion() { return motion_; }
    /// Gives the content the size that its children or `setInnerSize` ask for.
    virtual void fitContent();
    void onSizeChanged() override;
    bool scrolls() const override { return true; }
    bool scrollWith(TouchPhase phase, const Touch& touch) override;
    Widget* cloneKind() const override { return copyScrollingTo(make<ScrollView>()); }
    Widget* copyScrollingTo(ScrollView* copy) const;

private:
    class Content;

    Ref<Panel> content_;
    ScrollMotion motion_;
    Size wantedInnerSize_;
};

/// Lines up its children, and scrolls as far as they reach; `setInnerSize` is not needed.
class ListView : public ScrollView {
public:
    static ListView* create(Size size, Axis axis = Axis::Vertical) { return sized<ListView>(size, axis); }
    bool init() override;

    void setAxis(Axis axis) override;
    void setGap(float gap) { content()->setFlow(content()->flow(), gap); }
    const std::vector<Node*>& items() const { return content()->items(); }
    /// Call it after resizing, showing or hiding an item.
    void arrange() override { content()->arrange(); }

protected:
    Widget* cloneKind() const override { return copyScrollingTo(make<ListView>()); }
};

/// Shows one of its children at a time; each is made as large as the view. A swipe turns the page.
class PageView : public ListView {
public:
    static PageView* create(Size size) { return sized<PageView>(size, Axis::Horizontal); }
    bool init() override;

    /// Adds an empty page.
    Panel* addPage() { return addChild(Panel::create()); }
    int pageCount() const { return static_cast<int>(items().size()); }
    /// Null beyond the ends.
    Widget* page(int index) const;
    /// The page it shows or is turning to.
    int currentPage() const { return std::max(0, std::min(current_, pageCount() - 1)); }

    /// Slides there. An index beyond the ends means the first or the last page.
    void turnTo(int index);
    /// At once, and calls no handler.
    void jumpTo(int index);
    /// Called when the view has come to rest after a swipe or a `turnTo`.
    void onPage(std::function<void(int index)> handler) { turned_ = std::move(handler); }

protected:
    void fitContent() override;
    bool scrollWith(TouchPhase phase, const Touch& touch) override;
    Widget* cloneKind() const override { return copyScrollingTo(make<PageView>()); }

private:
    float choose(int index);

    int current_ = 0;
    std::function<void(int)> turned_;
};

}  // namespace kx::ui
