/*
 * Shows two items side by side, each with name, frame and icon looked up from its id. Every call
 * clears the strip and builds both places anew.
 */
#include "ui/missions/rooms/UIScriptItemLayer.h"

#include "data/ItemTables.h"
#include "engine/ui/Label.h"
#include "ui/kit/Quality.h"

namespace kx {

void ItemView::setInfo(const ItemDesc& item) {
    constexpr Vec2 kFrameCentre{75, 75};
    constexpr Vec2 kNameCentre{75, 20};
    // Cleared before the lookup, so an item without a look leaves an empty view rather than the
    // previous item.
    removeAllChildren();
    const auto look = goodsLook(item.id);
    if (!look) return;
    addChildAt(ui::Label::create(look->name, 20, qualityColor(look->quality)), kNameCentre);
    addChildAt(ui::ImageView::create(qualityFrame(look->quality)), kFrameCentre);
    addChildAt(ui::ImageView::create(look->icon), kFrameCentre);
}

void UIScriptItemLayer::setDisplayId(const std::string& firstId, const std::string& secondId) {
    constexpr float kSpacing = 115;
    const auto place = [this](const std::string& id, float offset) {
        ItemView* view = addChildAt(ItemView::create(), {width() / 2 + offset, height() / 2});
        if (const ItemDesc* item = ItemLib::getItemDesc(id)) view->setInfo(*item);
        // Returned even when the id is unknown, so the caller can name the view either way.
        return view;
    };
    removeAllChildren();
    place(firstId, 0)->setName("fore");
    place(secondId, kSpacing);
}

}  // namespace kx
