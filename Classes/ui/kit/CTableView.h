// A horizontal table that can settle on whole pages.
#pragma once

#include <optional>

#include "engine/ui/TableView.h"

namespace kx {

/// The page that a drag settles on: 100 points past a page's edge turn it. `scrolled` is the distance from the first
/// page; `direction` is -1 for a drag to the left, 1 to the right. Nothing when there is no such page.
std::optional<int> settledPage(float scrolled, float pageWidth, int pageCount, int direction);

class CTableView : public ui::TableView {
public:
    /// Already loaded. Each cell is a page.
    static CTableView* create(ui::TableSource source, Size view, ui::Axis axis = ui::Axis::Horizontal);
    using TableView::TableView;

    bool getIsPage() const { return paging_; }
    void setIsPage(bool paging) { paging_ = paging; }
    /// The handler hears of each page that a drag has settled on.
    void setNewDelegate(std::function<void(int page)> tableViewDidEndScroll) {
        settled_ = std::move(tableViewDidEndScroll);
    }

    void TouchSet(int direction);
    void onTouchEnded(const Touch& touch) override;

private:
    bool paging_ = false;
    std::function<void(int)> settled_;
};

}  // namespace kx
