// The settings window: music, effects and the crowd in the city. A change is heard at once, and kept when confirmed.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

class SettingsLayer : public UITemplat {
public:
    static SettingsLayer* create() { return make<SettingsLayer>(); }
    bool init() override;
    int changeLayerName() override { return LayerId::Settings; }
    /// However the window goes, what was not confirmed is undone.
    void onExit() override;

private:
    /// As made, it holds the defaults.
    struct Choices {
        bool musicOn = true;
        bool effectOn = true;
        int musicVolume = 80;   ///< 1 to 100.
        int effectVolume = 80;  ///< 1 to 100.
        int playersShown = 30;  ///< 2 to 200.
    };

    void initLayer();
    void initSwitch(std::string_view button, bool Choices::*choice);
    void initSlider(std::string_view slider, int Choices::*choice, int perPercent);

    /// Makes the choices heard and seen.
    void setTemp(const Choices& choices);
    void resetDefault() { setTemp({}); }
    void loadSetting();
    void saveSetting() const;
    void refreshView();

    Choices choices_;
};

}  // namespace kx
