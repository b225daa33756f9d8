// A long list of equal cells, of which only those in view exist.
#pragma once

#include <map>

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollLayer.h"

namespace kx::ui {

/// A panel named "cell" and its index, such as "cell0". The widgets in it get their touches from the widget layer
/// above the table, if there is one.
class TableCell : public Panel {
public:
    int index() const { return index_; }

private:
    friend class TableView;
    int index_ = 0;
};

struct TableSource {
    Size cellSize;
    std::function<int()> count;
    /// Makes a cell show that row. The cell comes empty, unless there is a `build`.
    std::function<void(TableCell* cell, int index)> fill;
    /// Optional: gives a new cell the children that it keeps from row to row.
    std::function<void(TableCell* cell)> build = {};
};

/// Cells run from the top down, or from the left.
///   auto* table = TableView::create({380, 460}, {{375, 55}, [this] { return mailCount(); }, fillRow});
class TableView : public ScrollLayer {
public:
    using CellHandler = std::function<void(TableCell* cell)>;

    /// Already loaded.
    static TableView* create(Size view, TableSource source, Axis axis = Axis::Vertical);
    /// Empty until the first `reload`.
    explicit TableView(Size view = {}, TableSource source = {}, Axis axis = Axis::Vertical);

    /// Takes effect with the next `reload`.
    void setSource(TableSource source);
    /// Counts again and refills the cells in view. The table stays where it was scrolled to, as far as it can.
    void reload();
    /// Refills one cell, if it is in view.
    void reloadCell(int index);
    int cellCount() const { return count_; }
    /// Null unless it is in view.
    TableCell* cellAt(int index) const;
    /// Brings that cell to the top, or the left, as far as the content reaches.
    void scrollToCell(int index, float seconds = 0);

    /// A touch that ended on the cell where it began, without scrolling.
    void onCellTapped(CellHandler handler) { tapped_ = std::move(handler); }
    /// True when a finger comes down on a cell; false when it lifts or starts to scroll.
    void onHighlight(std::function<void(TableCell* cell, bool lit)> handler) { highlighted_ = std::move(handler); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onScrolled() override;

private:
    Vec2 cornerOf(int index) const;
    int indexAt(Vec2 inContainer) const;
    TableCell* cellUnder(Vec2 world) const;
    void showCell(int index);
    void fill(TableCell* cell);
    void retireCellsOutside(int first, int last);
    void highlight(TableCell* cellOrNull);

    TableSource source_;
    int count_ = 0;
    std::map<int, Ref<TableCell>> shown_;
    std::vector<Ref<TableCell>> spare_;
    Ref<TableCell> touched_;
    CellHandler tapped_;
    std::function<void(TableCell*, bool)> highlighted_;
};

}  // namespace kx::ui
