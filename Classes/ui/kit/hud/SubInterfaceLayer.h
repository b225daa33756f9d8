// The pop-up behind a group icon: up to six modules to choose from. A choice, or a touch beside it, closes it.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace kx {

class SubInterfaceLayer : public Layer {
public:
    /// In place of a position: the ways to grow stronger.
    static constexpr int kBuiltInList = -1;

    static SubInterfaceLayer* create() { return make<SubInterfaceLayer>(); }
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    /// Lists the modules whose icon row has that position.
    void setModularIdByPosition(int position);
    /// The backpack stands in the first two slots: for its magic stones, and for its equipment.
    void ClickUI(int module, int slot);

private:
    void InitIconInfo(const std::vector<int>& modules, bool builtIn);

    Ref<ui::Widget> holder_;
};

}  // namespace kx
