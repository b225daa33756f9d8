// The fashion window: every outfit, a preview of the chosen one, and the way to wear or to get it.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

namespace ui {
class TableCell;
class TableView;
}  // namespace ui

class FashionLayer : public UITemplat {
public:
    static FashionLayer* create() { return make<FashionLayer>(); }

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Fashions; }

private:
    bool makeView();
    void addButtons();
    /// Row i shows the fashion with the id i.
    void fillFashionRow(ui::TableCell* cell, int id);
    void fillBonusRow(ui::TableCell* cell, int index);
    void select(int id);

    Ref<ui::TableView> list_;
    Ref<ui::TableView> bonuses_;
    int selected_ = 0;
};

}  // namespace kx
