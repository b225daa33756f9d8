// The tables of the leaderboards, whose rows are copies of a widget of their layout.
#pragma once

#include "engine/ui/TableView.h"
#include "engine/ui/Widgets.h"

namespace kx {

/// Fills the layout's panel "rows" with a table of copies of its widget "row".
ui::TableView* addRowTable(ui::Layout& layout, int touchPriority, std::function<int()> count,
                           std::function<void(ui::Widget& row, int index)> fill, ui::Axis axis = ui::Axis::Vertical);

struct RankerLine {
    int rank = 0;
    std::string name;
    int level = 0;
    int profession = 0;
    int value = 0;  ///< What the list is about: ladder points, or the fight value.
};

/// Fills a row of the style "rankers". The first three ranks have colours of their own.
void showRanker(ui::Widget& row, const RankerLine& line);

}  // namespace kx
