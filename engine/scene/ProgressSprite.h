// A picture of which only a share is shown, like a bar that fills.
#pragma once

#include "engine/scene/Sprite.h"

namespace kx {

/// Unless set otherwise it fills from left to right, and starts at 0 %.
class ProgressSprite : public Sprite {
public:
    /// Null for a missing picture.
    static ProgressSprite* create(std::string_view file) { return create(SpriteFrame::ofFile(file)); }
    static ProgressSprite* create(SpriteFrame* frame) { return frame ? make<ProgressSprite>(frame) : nullptr; }
    using Sprite::Sprite;

    float percent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(float percent);
    /// The point it grows from, in fractions of the size.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// For each axis: 1 grows with the percentage, 0 is always whole.
    void setChangeRate(Vec2 rate) { changeRate_ = rate; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    float percent_ = 0;
    Vec2 midpoint_{0, 0.5f};
    Vec2 changeRate_{1, 0};
};

}  // namespace kx
