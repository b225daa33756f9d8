// Fate hunting: five seers draw fates into a temporary bag, from which they are picked up or sold.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

class LifeSqBoard;
struct ResponseData;

class FindFateLayer : public UITemplat {
public:
    static FindFateLayer* create() { return make<FindFateLayer>(); }

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::FindFate; }

private:
    void addButtons();
    void redraw();
    void RefreshLucky();
    void RefreshBackPack();
    /// -1 selects none.
    void SetSelectFate(int index);

    void inspect(int index);
    void closeBoard();
    void sell(int position, int type);

    void onHunted(const ResponseData& reply, int prompt);
    void onPickedUp(const ResponseData& reply);
    void onSold(const ResponseData& reply);

    WeakRef<LifeSqBoard> board_;
    int coinsBeforeSale_ = 0;
};

}  // namespace kx
