// The spirit companion's window: trains it with prestige or diamonds, and evolves it at its stage's feed level.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

struct ResponseData;

class GodLayer : public UITemplat {
public:
    static GodLayer* create() { return make<GodLayer>(); }

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Spirit; }

private:
    void addButtons();
    void addHalo();

    /// Draws everything from the role, so a reply may call it any number of times.
    void redraw();
    void showPet();
    void updateRiseLayer();
    void updateRelLayer();
    void proccessTopLevel();
    void updateLeftAndTopPage();

    void riseWithPrestige();
    void riseWithDiamonds();
    void advance();
    /// Keeps a button from being tapped again until the reply has come.
    void holdButton(std::string_view name);
    void onRisen(const ResponseData& reply);
    void onAdvanced(const ResponseData& reply);

    int shownStage_ = -1;
};

}  // namespace kx
