// The celebration of a new rank: its emblem, and the role's stats before and after. A tap closes it.
#pragma once

#include "engine/ui/Widgets.h"

namespace kx {

/// Make it while the role has its new rank and still the old rank's stones, as it has when "roleJinjieOK" is posted.
class PinjieUpLayer : public Layer {
public:
    static PinjieUpLayer* create() { return make<PinjieUpLayer>(); }
    bool init() override;
    void onTouchEnded(const Touch& /*touch*/) override { close(); }

private:
    bool makeView();
    void showStats();
    void showEmblem();
    void changeTitle();
    void chakanBtnClick();
    void close();

    Ref<ui::Layout> layout_;
    /// Null at rank 0, and for a rank without a row.
    Ref<Node> emblem_;
};

}  // namespace kx
