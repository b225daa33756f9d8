/*
 * Shows a mission's waves through a window of at most three dots that slides along as the battle
 * advances. setFBProgress picks the window's first wave, has labelFrom relabel the dots, and then
 * moves the marker.
 */
#include "ui/missions/fight/FBProgress.h"

#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr int kMostDots = 3;
constexpr int kEndlessWaves = 99999;
/// As a share of the track's width.
constexpr float kDotSpacing = 0.26f;

Sprite* picture(std::string_view frameName) {
    return make<Sprite>(SpriteFrame::named(frameName));
}

}  // namespace

// An endless mission gets a very high count; any other count below 1 becomes 1.
FBProgress::FBProgress(int waves) : waves_(waves == kEndless ? kEndlessWaves : std::max(waves, 1)) {}

bool FBProgress::init() {
    Sprite* track = addChild(picture("fbjd1.png"));
    const int count = std::min(waves_, kMostDots);
    for (int dot = 0; dot < count; ++dot) {
        // Centres the dots on the track: three stand at 0.24, 0.5 and 0.76 of its width, two at
        // 0.37 and 0.63.
        const float along = 0.5f + kDotSpacing * (static_cast<float>(dot) - static_cast<float>(count - 1) / 2);
        dots_.push_back(track->addChildAt(picture("fbjd2.png"), track->size().at({along, 0.5f})));
    }
    marker_ = track->addChildAt(picture("fbjd3.png"), {0, track->height()});
    marker_->setAnchor({0.5f, 0});
    setFBProgress(1);
    return true;
}

void FBProgress::setFBProgress(int wave) {
    if (wave < 1 || wave > waves_) return;
    wave_ = wave;
    // Keeps the current wave in the middle except at the ends. Of 5 waves, wave 4 gives the window
    // 3 4 5 with the second dot marked; wave 5 keeps that window and marks the third. There are no
    // more dots than waves, so the upper bound stays at 1 or more, as std::clamp requires.
    labelFrom(std::clamp(wave - 1, 1, waves_ - static_cast<int>(dots_.size()) + 1));
    marker_->setX(dots_[wave - firstWave_]->x());
}

void FBProgress::labelFrom(int firstWave) {
    firstWave_ = firstWave;
    for (int wave = firstWave; Node * dot : dots_) {
        dot->removeAllChildren();
        dot->addChildAt(
            wave == waves_ ? picture("fbjdnum_+.png") : EffectManager::getImageNumber(wave, "fbjdnum_%c.png"),
            dot->size().centre());
        ++wave;
    }
}

std::string FBProgress::displayedText() const {
    std::string text;
    for (int wave = firstWave_; wave < firstWave_ + std::ssize(dots_); ++wave) {
        const std::string label = wave == waves_ ? "+" : std::to_string(wave);
        text += (text.empty() ? "" : " ") + (wave == wave_ ? "[" + label + "]" : label);
    }
    return text;
}

}  // namespace kx
