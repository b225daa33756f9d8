/*
 * Draws health as a stack of equal bars, showing the topmost one begun and, for a boss, the next
 * one beneath it. Three values drive it: target_ is the health itself, trailValue_ is where the
 * trail is drawn, and trailEnd_ is where the trail is heading. GotoValue moves the target at once
 * but lets trailEnd_ catch up only after the flash has faded, and update then shortens the trail
 * frame by frame. The maximum and the number of bars must be set before a value, since setting
 * them redraws nothing.
 */
#include "ui/missions/fight/FlashBloodBar.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/action/Actions.h"
#include "world/view/DigitNumber.h"

namespace kx {
namespace {

// Drawn from back to front. The trail and the flash lie under the top bar, so just the part beyond
// its end is seen.
enum Depth { kLowerBarZ, kTrailZ, kFlashZ, kTopBarZ, kCountZ };

struct Pictures {
    const char* flash;
    const char* trail;
    const char* bar;
};

Pictures picturesOf(FlashBloodBar::Type type) {
    switch (type) {
        case FlashBloodBar::Type::Boss: return {"bosshealthwhite.png", "bosshealthred.png", "bosshealth1.png"};
        case FlashBloodBar::Type::Elite: return {"badguyhealth2.png", "badguyhealth1.png", "badguyhealth1.png"};
        default: return {"playerhealthwhite.png", "playerhealthred.png", "playerhealth1.png"};
    }
}

SpriteFrame* bossBarFrame(int bar) {
    return SpriteFrame::named(fmt::format("bosshealth{}.png", BarStack::colourOf(bar)));
}

}  // namespace

BarStack BarStack::of(float value, float barSize) {
    constexpr float kRoundingSlack = 0.00001f;
    if (value <= 0 || barSize <= 0) return {};
    const float bars = value / barSize;
    // With bars of 100, a value of 250 gives 2.5, so 3 bars are begun and the third is 50 percent
    // full; 200 gives 2 bars at 100 percent. The slack keeps a rounding error just above 2 from
    // opening a third bar, and the floor of 1 keeps a tiny positive value from counting as none.
    const float begun = std::max(std::ceil(bars - kRoundingSlack), 1.0f);
    return {static_cast<int>(begun), std::min((bars - begun + 1) * 100, 100.0f)};
}

int BarStack::colourOf(int bar) {
    constexpr int kColours = 7;
    return bar <= kColours ? bar : (bar - kColours) % (kColours - 1) + 2;
}

bool FlashBloodBar::init() {
    const Pictures pictures = picturesOf(type_);
    lowerBar_ = addStrip(pictures.bar, kLowerBarZ);
    trail_ = addStrip(pictures.trail, kTrailZ);
    flash_ = addStrip(pictures.flash, kFlashZ);
    topBar_ = addStrip(pictures.bar, kTopBarZ);
    flash_->setVisible(false);
    // Other types leave cross_ and barsLeft_ null, which is why SetCurBloodProgress returns early
    // for them.
    if (type_ == Type::Boss) {
        cross_ = addChildAt(make<Sprite>(SpriteFrame::named("bosshealth-X.png")), {-360, 13}, kCountZ);
        barsLeft_ = addChildAt(DigitNumber::create("bosshealth-number%c.png"), {-342, 13}, kCountZ);
        barsLeft_->setName("barsLeft");
        cross_->setAnchor({0, 0.5f});
        barsLeft_->setAnchor({0, 0.5f});
    }
    scheduleUpdate();
    return true;
}

ProgressSprite* FlashBloodBar::addStrip(std::string_view frameName, int z) {
    // The anchor and the midpoint share a side, so a strip shrinks towards the edge it is anchored
    // by.
    const float side = type_ == Type::Player ? 0 : 1;
    auto* strip = addChild(make<ProgressSprite>(SpriteFrame::named(frameName)), z);
    strip->setAnchor({side, 0});
    strip->setMidpoint({side, 0.5f});
    return strip;
}

void FlashBloodBar::SetMaxBloodBarNum(int bars) {
    // Never below 1, because barSize divides by it.
    barCount_ = type_ == Type::Boss ? std::max(bars, 1) : 1;
}

void FlashBloodBar::SetValue(float value) {
    // Moving trailEnd_ along with the target cancels a trail still under way.
    target_ = trailEnd_ = value;
    SetCurBloodProgress(BarStack::of(std::min(value, maximum_), barSize()));
    moveTrail(value);
}

void FlashBloodBar::GotoValue(float value) {
    // The target changes first because percentOnTopBar measures from the bar that holds it; the
    // old value is kept for the flash.
    const float before = std::exchange(target_, value);
    SetCurBloodProgress(BarStack::of(std::min(value, maximum_), barSize()));
    flash_->setPercent(percentOnTopBar(before));
    trail_->setPercent(percentOnTopBar(trailValue_));
    flash_->run(
        act::sequence({act::show(), act::fadeOut(0.1f), act::hide(), act::call([this] { SetFinalDestCall(); })}));
}

float FlashBloodBar::percentOnTopBar(float value) const {
    if (barSize() <= 0) return 0;
    // With bars of 100 and a target of 180, one full bar lies below. An earlier value of 250 then
    // gives (2.5 - 1) * 100 = 150, past the end of the bar.
    const int fullBarsBelow = std::max(BarStack::of(std::min(target_, maximum_), barSize()).begun - 1, 0);
    return (value / barSize() - static_cast<float>(fullBarsBelow)) * 100;
}

void FlashBloodBar::SetCurBloodProgress(const BarStack& stack) {
    topBar_->setPercent(stack.percent);
    if (type_ != Type::Boss) return;
    if (stack.begun > 0) topBar_->setFrame(bossBarFrame(stack.begun));
    if (stack.begun > 1) lowerBar_->setFrame(bossBarFrame(stack.begun - 1));
    // The last bar has nothing beneath it, so the lower strip is emptied.
    lowerBar_->setPercent(stack.begun > 1 ? 100 : 0);
    SetCurProgressBloodNum(stack);
}

void FlashBloodBar::SetCurProgressBloodNum(const BarStack& stack) {
    barsLeft_->setNumber(stack.begun);
    barsLeft_->setVisible(stack.begun > 0);
    cross_->setVisible(stack.begun > 0);
}

void FlashBloodBar::update(float) {
    constexpr float kShareAFrame = 0.1f;
    constexpr float kCloseEnough = 3;
    if (trailValue_ == trailEnd_) return;
    const float next = std::lerp(trailValue_, trailEnd_, kShareAFrame);
    // Snapping to the exact end lets the equality test above stop the movement. From 100 towards
    // 50 the first step is 95, and the snap comes at 53 or less. After a heal the trail is below
    // its end, so it jumps there at once.
    moveTrail(next <= trailEnd_ + kCloseEnough ? trailEnd_ : next);
}

void FlashBloodBar::moveTrail(float value) {
    trailValue_ = value;
    trail_->setPercent(percentOnTopBar(value));
    const BarStack stack = BarStack::of(value, barSize());
    // Tested after the strip has moved. The threshold just under 100 allows for rounding in the
    // percentage.
    if (onTrailAtBarEnd && (stack.begun == 0 || stack.percent >= 99.999f)) onTrailAtBarEnd();
}

}  // namespace kx
