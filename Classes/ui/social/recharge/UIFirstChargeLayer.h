// The gift for the first recharge.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace kx {

class UIFirstChargeLayer : public Layer {
public:
    static UIFirstChargeLayer* create() { return make<UIFirstChargeLayer>(); }

    bool init() override;
    void onEnter() override;

private:
    void addGiftIcons(Node& board);

    Ref<ui::Layout> root_;
};

}  // namespace kx
