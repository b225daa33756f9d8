// The shop: goods for diamonds or prestige, in four tabs.
#pragma once

#include "ui/kit/UITemplat.h"
#include "ui/social/shop/ShopRules.h"

namespace kx {

class ShopLayer : public UITemplat {
public:
    static ShopLayer* create() { return make<ShopLayer>(); }

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Shop; }

    void removeLayer() { removeFromParent(); }

private:
    void selectTab(ShopType type);
    void layerNeedReload();
    void refresUserInfo();

    Ref<ui::ScrollView> list_;
    ShopType type_ = ShopType::Daily;
};

/// One line of the shop: two goods side by side.
class ShopListCell : public ui::Panel {
public:
    static ShopListCell* create(ShopLayer* holder) { return make<ShopListCell>(holder); }
    explicit ShopListCell(ShopLayer* holder) : holder_(holder) {}
    bool init() override;

    /// Fills slot 0 or 1.
    void setInfoAtIndex(int slot, const ShopDescribe& good);

private:
    void showItem(int slot, const ShopDescribe& good);
    void showPrice(int slot, const ShopDescribe& good);
    void changeButton(int slot, const ShopDescribe& good);

    ShopLayer* holder_;
};

}  // namespace kx
