/*
 * Filters the owned cards by type into a list of indices, kept in the manager's order, from which
 * the table's callbacks count, build and fill rows of two cells.
 */
#include "ui/growth/cards/CardListTableView.h"

#include <fmt/format.h>

#include "core/player/CardManager.h"
#include "data/CardTables.h"
#include "ui/growth/cards/SkillCardCell.h"

namespace kx {
namespace {

constexpr int kColumns = 2;
constexpr float kColumnGap = 4;
constexpr int kListPriority = -400;

}  // namespace

CardListTableView::CardListTableView(Size view) : TableView(view) {
    // The row count rounds up: 5 cards give (5 + 1) / 2 = 3 rows, and no cards give 0.
    setSource({{view.width, GrowableCell::kSize.height},
               [this] { return (static_cast<int>(cards_.size()) + kColumns - 1) / kColumns; },
               [this](ui::TableCell* row, int index) { fillRow(row, index); },
               createCellPanel});
    setTouchPriority(kListPriority);
}

void CardListTableView::cardTableviewReload(int type) {
    cards_.clear();
    for (const auto& card : CardManager::getInstance().getAllCard()) {
        if (card->getCardDesc()->type == type) cards_.push_back(card->cardIndex);
    }
    reload();
}

void CardListTableView::createCellPanel(ui::TableCell* row) {
    for (int column = 0; column < kColumns; ++column) {
        auto* cell = row->addChildAt(SkillCardCell::create(), {column * (GrowableCell::kSize.width + kColumnGap), 0});
        cell->openDetailOnTap();
    }
}

void CardListTableView::fillRow(ui::TableCell* row, int index) const {
    for (int place = index * kColumns; Node * child : row->items()) {
        auto* cell = static_cast<SkillCardCell*>(child);
        cell->setName(fmt::format("cardCell_{}", place));
        // With 5 cards, row 2 covers places 4 and 5; place 5 is hidden and never read from
        // `cards_`. Visibility is set on every fill, so a hidden cell comes back once its place
        // has a card.
        cell->setVisible(place < std::ssize(cards_));
        if (cell->isVisible()) cell->SetInfor(cards_[place]);
        ++place;
    }
}

}  // namespace kx
