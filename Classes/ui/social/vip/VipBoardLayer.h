// The VIP summary that several windows carry: the level, and the way to the next.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace kx {

constexpr int kTopVipLevel = 15;

/// In a window's 960 x 640 it covers x 28 to 728 and y 440 to 556.
class VipBoardLayer : public Layer {
public:
    static constexpr int kZOrder = 2002;

    static VipBoardLayer* create() { return make<VipBoardLayer>(); }
    bool init() override;
    void onEnter() override;

    /// Aligns the panel with the left edge of the screen instead of its centre.
    void setTempleLeftPos() { root_->setX(0); }
    void upDateVipdetail();

private:
    Ref<ui::Layout> root_;
};

/// Replaces whatever a place of a layout holds by a VIP level in digits.
void showVipDigits(Node* place, int level);

}  // namespace kx
