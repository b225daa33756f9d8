// The owned cards of one type, two to a row.
#pragma once

#include "engine/ui/TableView.h"

namespace kx {

class CardListTableView : public ui::TableView {
public:
    static CardListTableView* create(Size view) { return make<CardListTableView>(view); }
    explicit CardListTableView(Size view);

    /// Lists the cards of a `CardType`, best first.
    void cardTableviewReload(int type);

private:
    static void createCellPanel(ui::TableCell* row);
    void fillRow(ui::TableCell* row, int index) const;

    std::vector<int> cards_;
};

}  // namespace kx
