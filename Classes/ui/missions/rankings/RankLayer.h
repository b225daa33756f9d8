// The arena's ranking as a plain window. Nothing in the game opens it: `RankingList` has that board.
#pragma once

#include "engine/ui/TableView.h"
#include "ui/kit/UITemplat.h"

namespace kx {

class RankLayer : public UITemplat {
public:
    static RankLayer* create() { return make<RankLayer>(); }
    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::ArenaRanking; }

private:
    ui::TableView* table_ = nullptr;
};

}  // namespace kx
