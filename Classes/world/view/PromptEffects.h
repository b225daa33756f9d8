// Prompts drawn over a battle: running chevrons, the go sign and the speed lines.
#pragma once

#include <array>

#include "engine/scene/Sprite.h"

namespace kx {

/// Three chevrons, lit one after the other.
class ArrawEffect : public Sprite {
public:
    bool init() override;
    void onEnter() override;
    void update(float elapsedSeconds) override;

    virtual void show() { setVisible(true); }

protected:
    static constexpr int kFramesPerChevron = 16;
    /// Which chevron is lit: 0 to 2.
    int phase() const { return frame_ / kFramesPerChevron; }

private:
    std::array<Ref<Sprite>, 3> chevrons_;
    Ref<SpriteFrame> dim_;
    Ref<SpriteFrame> lit_;
    int frame_ = 0;
};

/// The chevrons behind a blinking sign. It stays for half a second after each `show`.
class GoEffect : public ArrawEffect {
public:
    bool init() override;
    void update(float elapsedSeconds) override;
    void show() override;

private:
    Ref<Sprite> sign_;
    int framesLeft_ = 0;
};

/// A flash of lines over the whole screen, around the node's position.
class SpeedLine : public Sprite {
public:
    bool init() override;
    void play();
    void stop();

private:
    Ref<Sprite> lines_;
};

}  // namespace kx
