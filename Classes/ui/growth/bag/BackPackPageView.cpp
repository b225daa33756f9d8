/*
 * Keeps a paged grid's slots in one list and attaches or detaches them as the shown page changes;
 * the list's references keep detached icons alive for their return.
 */
#include "ui/growth/bag/BackPackPageView.h"

#include "ui/growth/bag/BagRules.h"

namespace kx {

void BackPackPage::AddBackPackerItem(ItemIcon* slot, int index) {
    if (slot->parent() == this) return;
    slot->setAnchor(kCentre);
    addChildAt(slot, bagSlotCentre(index));
}

bool BackPackPageView::init() {
    setSize(kBagPageSize);
    pages_ = addChild(ui::PageView::create(kBagPageSize));
    pages_->onPage([this](int page) {
        if (page != drawnPage_) startDraw(page);
    });
    return true;
}

void BackPackPageView::Push_backBackPackerItem(ItemIcon* slot) {
    // True at 0, 20, 40 slots, so the page exists before its first slot is drawn.
    if (slots_.size() % kBagSlotsPerPage == 0) pages_->addChild(BackPackPage::create());
    slots_.emplace_back(slot);
}

void BackPackPageView::startDraw(int page) {
    drawnPage_ = page;
    for (int index = 0; index < std::ssize(slots_); ++index) {
        const int home = index / kBagSlotsPerPage;
        // Slot 45 has home 45 / 20 = 2, so it is on stage while page 1, 2 or 3 is shown.
        if (std::abs(home - page) <= 1) {
            static_cast<BackPackPage*>(pages_->page(home))->AddBackPackerItem(slots_[index], index);
        } else {
            slots_[index]->detachFromParent();
        }
    }
}

}  // namespace kx
