/*
 * Plays an effect by turning elapsed time into steps: a step uses up the delay, shows the next
 * frame or ends a loop. The end of the last loop runs the callback and takes the node off the
 * stage. An effect with frames holds its sheet from construction to destruction.
 */
#include "world/view/EffectAnim.h"

#include "engine/base/Log.h"
#include "world/view/EffectManager.h"

namespace kx {

EffectAnim::EffectAnim(const EffectDescription& description, const Playback& playback)
    : description_(description), playback_(playback), inner_(Sprite::create()) {
    if (!description_.frames.empty()) EffectManager::getInstance().retainTexture(description_.png, description_.plist);
    setCascadesOpacity(true);
    inner_->setScale(playback_.scale);
    addChildAt(inner_.get(), description_.box.centre() - description_.anchor);
    showFrame(0);
}

EffectAnim::~EffectAnim() {
    if (!description_.frames.empty()) EffectManager::getInstance().releaseTexture(description_.png);
}

void EffectAnim::setCallBack(std::function<void()> callback) {
    softAssert(playback_.lifeCount != 0, "EffectAnim shouldn't have callback when lifeCnt is 0");
    callback_ = std::move(callback);
}

void EffectAnim::onEnter() {
    Sprite::onEnter();
    scheduleUpdate();
}

void EffectAnim::onExit() {
    callback_ = nullptr;
    Sprite::onExit();
}

void EffectAnim::update(float elapsedSeconds) {
    const float interval = 1 / std::max(playback_.framesPerSecond, 1.0f);
    // At 10 frames a second, 0.25 s gives two steps and carries 0.05 s over.
    for (waited_ += elapsedSeconds; waited_ >= interval && !finished_; waited_ -= interval) updateFrame();
}

void EffectAnim::updateFrame() {
    if (playback_.delayFrames > 0) {
        --playback_.delayFrames;
        return;
    }
    if (nextFrame_ >= description_.frames.size()) {
        nextFrame_ = 0;
        // A lifeCount of 0 is never counted down. Without frames a loop ends at its first step.
        finished_ = playback_.lifeCount > 0 && --playback_.lifeCount == 0;
    }
    if (finished_) {
        // Taken out before the call, and called before the removal, because onExit drops it.
        if (const auto callback = std::exchange(callback_, nullptr)) callback();
        removeFromParent();
    } else {
        showFrame(nextFrame_++);
    }
}

void EffectAnim::showFrame(size_t index) {
    if (index < description_.frames.size()) inner_->setFrame(FrameCache::instance().find(description_.frames[index].p));
}

}  // namespace kx
