// The two windows that open over the ladder: the rewards of its grades, and its players.
#pragma once

#include "ui/kit/UITemplat.h"
#include "ui/missions/rankings/RankRows.h"

namespace kx {

struct ResponseData;

/// Closing it revives the ladder's buttons.
class LadderListLayer : public UITemplat {
public:
    void closeLayer() override;
};

class LadderRewardLayer : public LadderListLayer {
public:
    static LadderRewardLayer* create() { return make<LadderRewardLayer>(); }
    bool init() override;
    int changeLayerName() override { return LayerId::LadderRewards; }
};

class LadderRankerLayer : public LadderListLayer {
public:
    static LadderRankerLayer* create() { return make<LadderRankerLayer>(); }
    bool init() override;
    int changeLayerName() override { return LayerId::LadderRankers; }

    /// Equal points share a rank: 1, 2, 2, 4.
    void setInfor(const ResponseData& reply);

private:
    std::vector<RankerLine> rankers_;
    ui::TableView* table_ = nullptr;
};

}  // namespace kx
