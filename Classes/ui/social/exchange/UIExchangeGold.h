// Turning diamonds into gold, at a price that rises through the day.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

class UIExchangeGold : public UITemplat {
public:
    static UIExchangeGold* create() { return make<UIExchangeGold>(); }

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::GoldExchange; }

private:
    static constexpr int kUnknown = -1;

    void showOffer();
    void exchange();

    int price_ = kUnknown;
    int limit_ = kUnknown;
};

}  // namespace kx
