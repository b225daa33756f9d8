// The hub world, a wide street.
#pragma once

#include "world/battle/BaseGame.h"

namespace kx {

struct CityDescribe;

class BaseCity : public BaseGame {
public:
    static BaseCity* create() { return make<BaseCity>(); }

    /// Starts loading; the loading scene then calls `enterCity`. False for a city that the tables lack.
    bool load(int cityId);
    void enterCity();

    BattleType getBattleType() const override { return BattleType::City; }
    float getLeftSide() const override;
    float getRightSide() const override;

private:
    const CityDescribe* cityDesc_ = nullptr;
};

}  // namespace kx
