// The tabbed backpack's grid: pages of item slots, of which only those around the shown page are on stage.
#pragma once

#include <vector>

#include "ui/kit/ItemIcon.h"

namespace kx {

class BackPackPage : public ui::Panel {
public:
    static BackPackPage* create() { return make<BackPackPage>(); }

    /// `index` counts over all pages.
    void AddBackPackerItem(ItemIcon* slot, int index);
};

class BackPackPageView : public ui::Panel {
public:
    static BackPackPageView* create() { return make<BackPackPageView>(); }
    bool init() override;

    /// Adds a page when the last is full.
    void Push_backBackPackerItem(ItemIcon* slot);
    /// Places the slots of this page and its two neighbours, and takes all others away.
    void startDraw(int page);
    int GetCurIndex() const { return pages_->currentPage(); }
    int GetMaxPageNumber() const { return pages_->pageCount(); }
    void SetCurPage(int page) { pages_->turnTo(page); }

private:
    Ref<ui::PageView> pages_;
    std::vector<Ref<ItemIcon>> slots_;
    int drawnPage_ = -1;
};

}  // namespace kx
