// The way into survival: what it is, the entries left today and what it may drop.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

struct ResponseData;

class UISurvivalModeLayer : public UITemplat {
public:
    static UISurvivalModeLayer* create() { return make<UISurvivalModeLayer>(); }

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Survival; }

private:
    void initLayer();
    void addDrops();
    static void dataHandler(const ResponseData& reply);
};

}  // namespace kx
