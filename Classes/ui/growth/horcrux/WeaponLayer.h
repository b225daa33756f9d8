// The earlier soul weapon window, with its sockets in a list. Nothing opens it: `NewHorcruxLayer` does its work.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

class WeaponLayer : public UITemplat {
public:
    static WeaponLayer* create() { return make<WeaponLayer>(); }

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Horcrux; }

    void redraw();

private:
    void addButtons();
    void showSockets();
    void showUpgrade();

    int levelBeforeUpgrade_ = 0;
};

}  // namespace kx
