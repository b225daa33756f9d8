// The arena: the role's standing, the opponents near its rank, and the history of its fights.
#pragma once

#include <json/forwards.h>

#include "ui/kit/UITemplat.h"

namespace kx {

class ArenaLayer : public UITemplat {
public:
    static ArenaLayer* create() { return make<ArenaLayer>(); }
    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Arena; }

private:
    void askToBuyChallenge();
    void storeCharts(const Json::Value& data);
    void RefreshArenaList();
    void RefreshMyInfor();
    void RefreshArenaRecord();
};

}  // namespace kx
