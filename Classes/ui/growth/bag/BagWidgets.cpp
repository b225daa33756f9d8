/*
 * Builds the two tabs of a board and the mark for new things. addTo creates both tabs and applies
 * the stored choice; a tap only plays a sound and calls onTap, so it is up to the caller to call
 * choose.
 */
#include "ui/growth/bag/BagWidgets.h"

#include "core/app/KASound.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "ui/kit/KAButton.h"

namespace kx {

void BagTabs::addTo(Node& board, const std::string& itemsName, const std::string& itemsTitle,
                    const std::function<void(BagTab)>& onTap) {
    constexpr float kGap = 6;
    Vec2 corner{board.localBounds().x, board.localBounds().top() + kGap};
    const auto add = [&](BagTab tab, const std::string& name, const std::string& title) {
        const auto lit = [&title] { return menuSprite("ntab_001_s.png", title + "_s.png", 0, false); };
        // The pressed and the disabled state each get their own lit sprite, since a node can have
        // only one parent. The callback copies onTap, because it outlives this call.
        auto* item =
            ui::MenuItem::create(menuSprite("ntab_001.png", title + ".png", 0, false), lit(), lit(), [onTap, tab] {
                KASound::PlayOtherBtnSound();
                onTap(tab);
            });
        item->setName(name);
        item->setTag(static_cast<int>(tab));
        item->setAnchor(kBottomLeft);
        corner.x += board.addChildAt(item, corner, 1)->width() + kGap;
        return item;
    };
    equipment_ = add(BagTab::Equipment, "tab_equipment", "zhuangbei_wb001");
    items_ = add(BagTab::Items, itemsName, itemsTitle);
    // Needs both tabs to exist, as it enables one and disables the other.
    choose(chosen_);
}

void BagTabs::choose(BagTab tab) {
    chosen_ = tab;
    equipment_->setEnabled(tab != BagTab::Equipment);
    items_->setEnabled(tab != BagTab::Items);
}

Node* addMarker(Node& parent, Vec2 position) {
    constexpr int kMarkerZ = 9;
    Node* marker = parent.addChildAt(ui::ImageView::create("zhucheng-tb001.png"), position, kMarkerZ);
    marker->setName("marker");
    marker->setScale(0.8f);
    return marker;
}

}  // namespace kx
