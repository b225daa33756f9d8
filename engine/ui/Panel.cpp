/*
 * Lines children up in a row or column, and draws a fill with a background over it. Children enter
 * the item list as they are added, and in a flow each arrival or departure first lets the panel's
 * size follow its content and then places the items. A change of size places them again, since a
 * row is centred on the height and a column hangs from the top. The list holds plain pointers, so
 * a removed child must leave it.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace kx::ui {

Panel* Panel::create(Size size) {
    Panel* panel = create();
    panel->setSize(size);
    return panel;
}

Panel::Panel() {
    setAnchor(kBottomLeft);
    setOriginAtAnchor(false);
}

void Panel::setFlow(Flow flow, float gap) {
    flow_ = flow;
    gap_ = gap;
    arrange();
}

void Panel::arrange() {
    followContent();
    placeItems();
}

void Panel::placeItems() {
    if (flow_ == Flow::Free) return;
    float way = 0;
    for (Node* item : items_) {
        if (!item->isVisible()) continue;
        const Rect box = item->bounds();
        // With y pointing up, a column counts down from the height: in a height of 100 with a gap
        // of 10, items 30 and 20 high start at 70 and 40.
        const Vec2 corner =
            flow_ == Flow::Row ? Vec2{way, (height() - box.height) / 2} : Vec2{0, height() - way - box.height};
        // Moving by the difference between the corners works whatever the item's anchor.
        item->setPosition(item->position() + corner - box.origin());
        way += (flow_ == Flow::Row ? box.width : box.height) + gap_;
    }
}

Size Panel::naturalSize() const {
    if (flow_ == Flow::Free) return size();
    // Starting one gap below zero makes up for the gap added after the last item: widths of 30 and
    // 20 with a gap of 10 give 60. With no visible item the sum stays negative and is raised to 0.
    Size sum{-gap_, -gap_};
    Size largest;
    for (const Node* item : items_) {
        if (!item->isVisible()) continue;
        const Rect box = item->bounds();
        sum = {sum.width + box.width + gap_, sum.height + box.height + gap_};
        largest = {std::max(largest.width, box.width), std::max(largest.height, box.height)};
    }
    return flow_ == Flow::Row ? Size{std::max(0.0f, sum.width), largest.height}
                              : Size{largest.width, std::max(0.0f, sum.height)};
}

void Panel::onSizeChanged() {
    Widget::onSizeChanged();
    placeItems();
}

void Panel::onChildAdded(Node* child) {
    if (isRendererNode(child)) return;
    items_.push_back(child);
    if (flow_ != Flow::Free) arrange();
}

void Panel::onChildRemoved(Node* child) {
    std::erase(items_, child);
    if (flow_ != Flow::Free) arrange();
}

void Panel::draw(Renderer& renderer, const Placement& placement) {
    if (fill_.a > 0) {
        Paint paint;
        paint.color = {fill_.r, fill_.g, fill_.b};
        // An alpha of 128 in a panel at opacity 0.5 paints at about 0.25.
        paint.opacity = placement.opacity * fill_.a / 255;
        renderer.drawRect(placement.toWorld, localBounds(), paint);
    }
    background_.draw(renderer, placement, localBounds(), Stretch::NineSlice, shownColor());
}

Panel* Panel::copyLookTo(Panel* copy) const {
    copy->background_ = background_;
    copy->fill_ = fill_;
    copy->setFlow(flow_, gap_);
    return copy;
}

}  // namespace kx::ui
