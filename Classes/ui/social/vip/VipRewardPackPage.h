// A page of item icons in a grid.
#pragma once

#include "engine/ui/Panel.h"

namespace kx {

class VipRewardPackPage : public ui::Panel {
public:
    static VipRewardPackPage* create() { return make<VipRewardPackPage>(); }

    void SetLineAndColumnNum(int lines, int columns) {
        lines_ = lines;
        columns_ = std::max(columns, 1);
    }
    void SetBackPackerItemSize(Size cell) {
        cell_ = cell;
        setSize({cell.width * static_cast<float>(columns_), cell.height * static_cast<float>(lines_)});
    }
    /// Fills the grid from its top left.
    void AddBackPackerItem(ui::Widget* icon) {
        const auto index = static_cast<int>(children().size());
        if (icon->parent() != this) addChildAt(icon, cell_.at({index % columns_, lines_ - index / columns_ - 1}));
    }

private:
    int lines_ = 3;
    int columns_ = 2;
    Size cell_;
};

}  // namespace kx
