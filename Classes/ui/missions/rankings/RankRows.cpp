/*
 * Builds tables whose rows are clones of a widget in the layout, and dresses such a row for one
 * ranked player.
 */
#include "ui/missions/rankings/RankRows.h"

#include <fmt/format.h>

#include "data/TextManager.h"
#include "world/view/DigitNumber.h"

namespace kx {

ui::TableView* addRowTable(ui::Layout& layout, int touchPriority, std::function<int()> count,
                           std::function<void(ui::Widget&, int)> fill, ui::Axis axis) {
    ui::Widget* place = layout.find("rows");
    // The reference keeps the pattern alive once it has left its parent; the refill callback holds
    // a copy for later clones.
    const Ref<ui::Widget> pattern = layout.find("row");
    pattern->removeFromParent();
    const auto refill = [pattern, fill = std::move(fill)](ui::TableCell* cell, int index) {
        // A cell may still carry the copy for an earlier index, and without this the copies would
        // pile up.
        cell->removeAllChildren();
        fill(*cell->addChild(pattern->clone()), index);
    };
    auto* table = ui::TableView::create(place->size(), {pattern->size(), std::move(count), refill}, axis);
    table->setTouchPriority(touchPriority);
    return place->addChild(table);
}

void showRanker(ui::Widget& row, const RankerLine& line) {
    static const Color kPodium[] = {{255, 220, 80}, {30, 200, 255}, {0, 255, 0}};
    // Ranks count from 1, so rank 3 takes kPodium[2], while 0 or 4 gets white and the plainer
    // digits.
    const bool isOnPodium = line.rank >= 1 && line.rank <= std::ssize(kPodium);
    const Color color = isOnPodium ? kPodium[line.rank - 1] : kWhite;
    DigitNumber* rank = DigitNumber::create(isOnPodium ? "shanghai2-%c.png" : "shanghai1-%c.png");
    row.find("rank")->addChild(rank)->setNumber(line.rank);
    row.setText("name", line.name, color);
    row.setText("level", std::to_string(line.level), color);
    row.setText("profession", tr(fmt::format("professionName.P{}", line.profession)), color);
    row.setText("value", std::to_string(line.value), color);
}

}  // namespace kx
