/*
 * Ends a paged drag on a whole page. The end of the touch gives the direction; from it the target
 * page is worked out, reported to the handler and then scrolled to.
 */
#include "ui/kit/CTableView.h"

namespace kx {

// With pages 400 wide, 520 scrolled and a drag to the left, the view is 120 into page 1, so it
// turns to page 2. With a drag to the right it settles on page 1.
std::optional<int> settledPage(float scrolled, float pageWidth, int pageCount, int direction) {
    constexpr int kTurningDistance = 100;
    if (pageWidth < 1) return std::nullopt;
    const int distance = static_cast<int>(std::max(scrolled, 0.0f));
    const int width = static_cast<int>(pageWidth);
    const int intoPage = distance % width;
    const bool turns =
        direction < 0 ? intoPage >= kTurningDistance : direction > 0 && intoPage > width - kTurningDistance;
    const int page = distance / width + (turns ? 1 : 0);
    return page < pageCount ? std::optional(page) : std::nullopt;
}

CTableView* CTableView::create(ui::TableSource source, Size view, ui::Axis axis) {
    auto* table = make<CTableView>(view, std::move(source), axis);
    table->reload();
    return table;
}

void CTableView::onTouchEnded(const Touch& touch) {
    // Asked before the base class ends the touch, so that the answer is about the drag itself.
    const bool wasScrolling = follows(touch);
    TableView::onTouchEnded(touch);
    const float dragged = toLocal(touch.location).x - toLocal(touch.start).x;
    if (paging_ && wasScrolling) TouchSet((dragged > 0) - (dragged < 0));
}

void CTableView::TouchSet(int direction) {
    constexpr float kSettlingSeconds = 0.15f;
    if (cellCount() == 0) return;
    // Takes all cells to be equally wide.
    const float pageWidth = contentSize().width / static_cast<float>(cellCount());
    const auto page = settledPage(-offset().x, pageWidth, cellCount(), direction);
    if (!page) return;
    if (settled_) settled_(*page);
    setOffset({-static_cast<float>(*page) * pageWidth, offset().y}, kSettlingSeconds);
}

}  // namespace kx
