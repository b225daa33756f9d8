// The spirit companion's window: trains it with prestige or diamonds, and evolves it at its stage's feed level. After
// training with prestige the spirit rests a while, which diamonds may cut short.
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
    /// Counts the rest down, and stops once it is over.
    void update(float elapsedSeconds) override;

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

    /// Shows the rest while it lasts, and the prestige price again after it.
    void showRest();
    /// Offers to end the rest for diamonds; false when the spirit is not resting.
    bool ifNeedClearCdTime();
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
