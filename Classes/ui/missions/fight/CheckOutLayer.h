// The screen over a battle that was lost.
#pragma once

#include "engine/ui/Widgets.h"

namespace kx {

class CheckOutLayer : public ui::WidgetLayer {
public:
    static constexpr int kFailure = 0;

    /// Null when its layout cannot be read.
    static CheckOutLayer* create() { return make<CheckOutLayer>(); }
    CheckOutLayer();
    bool init() override;
    void onEnter() override;

    /// Call it before the layer enters the stage.
    void SetResult(int result) { result_ = result; }
    /// The level that a "PveEnter" reply starts while the layer is shown.
    void SetSuccessInfor(int levelId) { levelId_ = levelId; }

private:
    void showFailure();

    int result_ = 1;
    int levelId_ = 0;
};

}  // namespace kx
