// The backpack window: the gear screen on the left, and on the right the bag in pages of twenty.
#pragma once

#include "core/player/ItemStruct.h"
#include "ui/growth/bag/BagWidgets.h"
#include "ui/kit/UITemplat.h"

namespace kx {

class CTableView;
class GrearLayer;
class ItemIcon;
class PagePoint;

enum class GearTab { Equipment = 1, MagicStones = 2 };

class NewBackPackLayer : public UITemplat {
public:
    static NewBackPackLayer* create() { return make<NewBackPackLayer>(); }
    NewBackPackLayer();
    ~NewBackPackLayer() override;
    bool init() override;
    int changeLayerName() override { return LayerId::Backpack; }

    void switchGearTab(GearTab tab);

private:
    bool makeBackPackView();
    void makeData();
    void refreshHints();
    void fillPage(Node& page, int pageIndex);
    void OnClick(const ItemIcon& slot);
    void menuClick(BagTab tab);
    void switchTab(BagTab tab);
    /// Lists the chosen tab afresh and shows that page, or the nearest there is.
    void reload(int page);
    void tableViewDidEndScroll(int page);

    /// Retained, as a sync may replace the bag's records without a word.
    ItemList entries_;
    /// The page that the grid last came to rest on.
    int page_ = 0;
    BagTabs tabs_;
    Ref<Node> equipmentHint_;
    Ref<Node> itemHint_;
    Ref<CTableView> pages_;
    Ref<PagePoint> dots_;
    Ref<GrearLayer> gear_;
};

}  // namespace kx
