/*
 * Counts updates, not seconds, to light three chevrons in turn and to blink and hide the go sign,
 * while the speed lines run on timed actions. The sign leans on the chevrons' frame count, so its
 * update lets the base advance first and then reads the phase. Showing it refills a countdown, and
 * the update that empties the countdown hides the whole node.
 */
#include "world/view/PromptEffects.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace kx {

bool ArrawEffect::init() {
    dim_ = SpriteFrame::named("zhishi-tb001.png");
    lit_ = SpriteFrame::named("zhishi-tb002.png");
    float x = 42.5f;
    for (auto& chevron : chevrons_) {
        chevron = addChildAt(make<Sprite>(dim_.get()), {x, 0});
        x += 25;
    }
    return true;
}

void ArrawEffect::onEnter() {
    Sprite::onEnter();
    scheduleUpdate();
}

void ArrawEffect::update(float) {
    // Wraps after 48 updates: counts 0 to 15 light the first chevron, 16 to 31 the second and 32
    // to 47 the third.
    frame_ = (frame_ + 1) % (kFramesPerChevron * static_cast<int>(chevrons_.size()));
    for (int i = 0; const auto& chevron : chevrons_) chevron->setFrame(i++ == phase() ? lit_ : dim_);
}

bool GoEffect::init() {
    sign_ = addChildAt(make<Sprite>(SpriteFrame::named("go-wb002.png")), {-42, 0});
    setVisible(false);
    return ArrawEffect::init();
}

void GoEffect::update(float elapsedSeconds) {
    ArrawEffect::update(elapsedSeconds);
    sign_->setVisible(phase() < 2);
    if (framesLeft_ > 0 && --framesLeft_ == 0) setVisible(false);
}

void GoEffect::show() {
    constexpr int kFramesShown = 30;
    ArrawEffect::show();
    // Another call while the sign is up starts the 30 updates again.
    framesLeft_ = kFramesShown;
}

bool SpeedLine::init() {
    lines_ = addChild(make<Sprite>(SpriteFrame::ofFile("pics/sd-line.png")));
    lines_->setVisible(false);
    return true;
}

void SpeedLine::play() {
    constexpr Size kPictureSize{960, 640};
    // The last run may have left the picture enlarged and faint, so scale and opacity are set
    // afresh: a view 1920 wide starts at scale 2.
    stop();
    lines_->setVisible(true);
    lines_->setScale(visibleSize().width / kPictureSize.width, visibleSize().height / kPictureSize.height);
    lines_->setOpacity(150);
    lines_->run(act::sequence({act::delay(0.033f), act::spawn({act::scaleBy(0.066f, 1.2f), act::fadeTo(0.066f, 36)}),
                               act::call([this] { stop(); })}));
}

void SpeedLine::stop() {
    lines_->stopAllActions();
    lines_->setVisible(false);
}

}  // namespace kx
