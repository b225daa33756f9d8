#include "engine/ui/TableView.h"

namespace kx::ui {

TableView* TableView::create(Size view, TableSource source, Axis axis) {
    auto* table = make<TableView>(view, std::move(source), axis);
    table->reload();
    return table;
}

TableView::TableView(Size view, TableSource source, Axis axis) : ScrollLayer(view, axis), source_(std::move(source)) {}

void TableView::setSource(TableSource source) {
    retireCellsOutside(0, -1);
    spare_.clear();
    count_ = 0;
    source_ = std::move(source);
}

void TableView::reload() {
    highlight(nullptr);
    retireCellsOutside(0, -1);
    const Size cell = source_.cellSize;
    count_ = source_.count && along(axis(), cell) > 0 ? std::max(0, source_.count()) : 0;
    const Size all = cell * static_cast<float>(count_);
    setContentSize(axis() == Axis::Vertical ? Size{width(), all.height} : Size{all.width, height()});
}

void TableView::reloadCell(int index) {
    if (TableCell* cell = cellAt(index)) fill(cell);
}

TableCell* TableView::cellAt(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

void TableView::scrollToCell(int index, float seconds) {
    setOffset(Vec2{0, height() - source_.cellSize.height} - cornerOf(index), seconds);
}

Vec2 TableView::cornerOf(int index) const {
    const Size cell = source_.cellSize;
    if (axis() == Axis::Horizontal) return {cell.width * static_cast<float>(index), 0};
    return {0, contentSize().height - cell.height * static_cast<float>(index + 1)};
}

int TableView::indexAt(Vec2 inContainer) const {
    const Vec2 fromStart{inContainer.x, contentSize().height - inContainer.y};
    return static_cast<int>(std::floor(along(axis(), fromStart) / along(axis(), source_.cellSize)));
}

TableCell* TableView::cellUnder(Vec2 world) const {
    return count_ > 0 && containsWorldPoint(world) ? cellAt(indexAt(container()->toLocal(world))) : nullptr;
}

void TableView::onScrolled() {
    if (count_ == 0) return;
    constexpr float kEdge = 0.5f;  // A cell that only touches the view's edge is not in it.
    const int first = std::max(0, indexAt(Vec2{kEdge, height() - kEdge} - offset()));
    const int last = std::min(count_ - 1, indexAt(Vec2{width() - kEdge, kEdge} - offset()));
    retireCellsOutside(first, last);
    for (int index = first; index <= last; ++index) {
        if (!shown_.contains(index)) showCell(index);
    }
}

void TableView::retireCellsOutside(int first, int last) {
    std::erase_if(shown_, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index <= last) return false;
        cell->detachFromParent();
        spare_.push_back(cell);
        return true;
    });
}

void TableView::showCell(int index) {
    if (spare_.empty()) {
        spare_.emplace_back(make<TableCell>());
        spare_.back()->setSize(source_.cellSize);
        if (source_.build) source_.build(spare_.back());
    }
    TableCell* cell = shown_[index] = std::move(spare_.back());
    spare_.pop_back();
    cell->index_ = index;
    cell->setName("cell" + std::to_string(index));
    cell->setPosition(cornerOf(index));
    fill(cell);
    container()->addChild(cell);
}

void TableView::fill(TableCell* cell) {
    if (!source_.build) cell->removeAllChildren();
    if (source_.fill) source_.fill(cell, cell->index());
}

void TableView::highlight(TableCell* cellOrNull) {
    const Ref<TableCell> previous = std::exchange(touched_, cellOrNull);
    if (highlighted_ && previous) highlighted_(previous, false);
    if (highlighted_ && cellOrNull) highlighted_(cellOrNull, true);
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollLayer::onTouchBegan(touch)) return false;
    highlight(cellUnder(touch.location));
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollLayer::onTouchMoved(touch);
    if (hasDragged()) highlight(nullptr);
}

void TableView::onTouchEnded(const Touch& touch) {
    if (!follows(touch)) return;
    const Ref<TableCell> cell = isShown() && cellUnder(touch.location) == touched_ ? touched_ : nullptr;
    highlight(nullptr);
    ScrollLayer::onTouchEnded(touch);
    if (const CellHandler handler = tapped_; handler && cell) handler(cell);
}

void TableView::onTouchCancelled(const Touch& touch) {
    if (follows(touch)) highlight(nullptr);
    ScrollLayer::onTouchCancelled(touch);
}

}  // namespace kx::ui
