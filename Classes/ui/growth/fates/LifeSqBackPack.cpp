/*
 * Shows the profile's fateBag in cells laid out on pages, and attaches just the cells on or next
 * to the current page. cells_ holds a reference to every cell, so a detached one lives on and can
 * come back. AddCell places a cell without attaching it, so startDraw has to follow once the cells
 * are added; later page turns reach attachAround through onPage.
 */
#include "ui/growth/fates/LifeSqBackPack.h"

#include "core/player/RoleProfile.h"
#include "ui/growth/fates/FateViews.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

constexpr int kSide = 4;
constexpr int kFirstCellTag = 1000;

}  // namespace

bool LifeSqBackPackItem::init() {
    constexpr Vec2 kMiddle{46, 46};
    setSize(kSize);
    const auto addPicture = [&](std::string_view picture) {
        ui::ImageView* image = addChildAt(ui::ImageView::create(picture), kMiddle);
        image->setScale(0.9f);
        return image;
    };
    frame_ = addPicture(kEmptyFateFrame);
    frame_->setName("LifeSqBackPackItem");
    quality_ = addPicture({});
    icon_ = addPicture({});
    highlight_ = addPicture("beibai-bk001-p.png");
    highlight_->setVisible(false);
    lockMark_ = addChildAt(ui::ImageView::create("suoding-tb001.png"), {67, 30});
    lockMark_->setVisible(false);
    name_ = addChildAt(ui::Label::create("", 15), {kMiddle.x, 6});
    name_->setMaxWidth(kSize.width - 4);
    UITools::ReplaceFont(this);
    return true;
}

void LifeSqBackPackItem::SetInfor(int index) {
    index_ = index;
    const FateCells& bag = currentRole().fateBag;
    const FateDesc* fate = fateDescAt(bag, index);
    showFateFace({quality_, icon_, name_}, fate);
    // The bag is indexed only after a fate was found there, so an index past its end simply shows
    // an empty cell.
    lockMark_->setVisible(fate && bag[index].locked);
}

bool LifeSqBackPackPageView::init() {
    if (!PageView::init()) return false;
    setSize({kSide * LifeSqBackPackItem::kSize.width, kSide * LifeSqBackPackItem::kSize.height});
    onPage([this](int page) { attachAround(page); });
    return true;
}

void LifeSqBackPackPageView::AddCell(LifeSqBackPackItem* cell) {
    const int index = static_cast<int>(cells_.size());
    const int place = index % kFatesPerPage;
    if (place == 0) addPage();
    const int column = place % kSide;
    // Cells fill from the top row while y grows upwards. With sixteen to a page, index 22 has
    // place 6: column 2 with two rows below it, hence position {184, 172}.
    const int rowsBelow = kSide - 1 - place / kSide;
    cell->SetInfor(index);
    cell->setTag(kFirstCellTag + index);
    cell->setPosition({static_cast<float>(column) * cell->width(), static_cast<float>(rowsBelow) * cell->height()});
    cells_.emplace_back(cell);
}

void LifeSqBackPackPageView::startDraw(int page) {
    jumpTo(page);
    attachAround(currentPage());
}

void LifeSqBackPackPageView::attachAround(int shownPage) {
    for (const auto& cell : cells_) {
        const int home = cell->index() / kFatesPerPage;
        // On page 2 the cells of pages 1 to 3 stay attached, so a swipe either way finds its page
        // filled.
        if (std::abs(home - shownPage) > 1) {
            cell->removeFromParent();
        } else if (!cell->parent()) {
            page(home)->addChild(cell);
            cell->SetInfor(cell->index());  // Being detached has stopped its sparkle.
        }
    }
}

void LifeSqBackPackPageView::SetSelect(int index) {
    for (const auto& cell : cells_) {
        const bool isMeant = cell->index() == index;
        // In Mode::Multiple the inequality flips the meant cell and keeps the others as they are.
        // In Mode::Single an index that no cell has clears the selection.
        cell->SetSelect(mode_ == Mode::Single ? isMeant : cell->isSelected() != isMeant);
    }
}

void LifeSqBackPackPageView::SetSelectAll(bool selected) {
    for (const auto& cell : cells_) cell->SetSelect(selected);
}

}  // namespace kx
