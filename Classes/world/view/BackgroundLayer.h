// The layer under the roles: the background's strips, the flash of a knock-out, and the black screen of great skills
// and transformations.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

class ScreenVeil;

class BackgroundLayer : public Layer {
public:
    static BackgroundLayer* create() { return make<BackgroundLayer>(); }
    bool init() override;
    void update(float elapsedSeconds) override;

    /// Covers the strips with a colour; its alpha is the opacity.
    void setBackgroundColor(Color color);

    void bossSkillBlackScreen();
    void bossSkillBlackScreenFinish();

    /// The show of the local role turning into the boss with this picture id. It pauses the world for a moment.
    void bossMorphEffects(int id);
    void bossMorphFinish(bool finished);
    /// No earlier transformation is still being shown.
    bool isMorphReady() const { return morphDone_; }

    /// Where the survival battle's flame pillar stands, and where its monsters head.
    int middleX = 0;

private:
    void darken();
    void brightenWhenDone();
    void sweepStreaks();
    void sweepPortrait(int id);
    void playAtLocalRole(const char* effectName, float framesPerSecond, std::function<void()> onEnd);

    Ref<ColorLayer> colour_;
    Ref<ScreenVeil> black_;
    bool morphDone_ = true;
    bool skillDone_ = true;
};

}  // namespace kx
