// A short frame animation from anim/effect/. Get one from `EffectManager::getAnimEffect`.
#pragma once

#include <functional>

#include "engine/scene/Sprite.h"

namespace kx {

struct EffectFrameInfo {
    std::string p;  ///< The frame's name in the effect's sheet.
    int x = 0;
    int y = 0;
};

struct EffectDescription {
    std::string png;
    std::string plist;
    Size box;
    Vec2 anchor;  ///< Inside the box.
    std::vector<EffectFrameInfo> frames;
};

/// It has no size of its own: the picture is a child, placed around the node's position. It plays while on stage.
class EffectAnim : public Sprite {
public:
    struct Playback {
        int lifeCount = 1;  ///< Loops to play before it removes itself; 0 plays for ever.
        float scale = 1;
        int delayFrames = 0;
        float framesPerSecond = 30;
    };

    /// The description must outlive the effect.
    static EffectAnim* createWithFrameInfo(const EffectDescription& description, const Playback& playback) {
        return make<EffectAnim>(description, playback);
    }
    EffectAnim(const EffectDescription& description, const Playback& playback);
    ~EffectAnim() override;

    /// Called when the last loop ends, even when the effect's files are missing; dropped when it leaves the stage.
    void setCallBack(std::function<void()> callback);
    Size boxSize() const { return description_.box; }

    void onEnter() override;
    void onExit() override;
    void update(float elapsedSeconds) override;
    std::string displayedPicture() const override { return description_.png; }

private:
    void updateFrame();
    void showFrame(size_t index);

    const EffectDescription& description_;
    Playback playback_;
    Ref<Sprite> inner_;
    std::function<void()> callback_;
    size_t nextFrame_ = 0;
    float waited_ = 0;
    bool finished_ = false;
};

}  // namespace kx
