// What one run of a sweep brought, as a row of the result list.
#pragma once

#include <json/forwards.h>

#include "engine/ui/Widgets.h"

namespace kx {

class SweepingItem : public ui::Panel {
public:
    static SweepingItem* create() { return make<SweepingItem>(); }

    /// `number` counts from 1. `run` maps each currency's sync key or item code to its amount.
    void SetInfor(int number, const Json::Value& run);
    float getHeightValue() const { return height(); }

private:
    ui::Label* addLine(std::string text, float fontSize, Color color, Vec2 position);
};

}  // namespace kx
