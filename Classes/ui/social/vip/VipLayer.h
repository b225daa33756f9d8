// The VIP privileges: a page for each level.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

/// What a level adds to the one below it, as numbered lines.
std::vector<std::string> vipPrivileges(int level);

class VipContentItem : public ui::Panel {
public:
    static VipContentItem* create() { return make<VipContentItem>(); }

    void SetInfor(int level);
    void RemoveList() { removeAllChildren(); }
    bool isFilled() const { return !children().empty(); }

private:
    /// Adds a line below the height that is used, and returns the new one.
    float AddItemToVipPanel(const std::string& text, float usedHeight);
};

class VipLayer : public UITemplat {
public:
    static VipLayer* create() { return make<VipLayer>(); }

    bool init() override;
    int changeLayerName() override { return LayerId::Vip; }

private:
    void turnBy(int step);
    /// Only the page on show and its two neighbours hold widgets.
    void fillAround(int index);

    Ref<ui::PageView> pages_;
    bool turning_ = false;
};

}  // namespace kx
