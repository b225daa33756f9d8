// The game's own actions: a shake and an orbit.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace kx {

/// Jumps to a fresh offset within the amplitude once an interval, and ends where the node would be without it.
class ShakeAction : public IntervalAction {
public:
    static ShakeAction* create(float seconds, float intervalSeconds, float amplitude) {
        return make<ShakeAction>(seconds, intervalSeconds, amplitude);
    }
    ShakeAction(float seconds, float intervalSeconds, float amplitude)
        : IntervalAction(seconds), interval_(intervalSeconds), amplitude_(amplitude) {}

private:
    void onStart() override;
    void update(float t) override;

    float interval_;
    float amplitude_;
    float consumed_ = 0;
    Vec2 offset_;
};

/// Goes round a circle clockwise from the top, one equal step a frame: a full turn at the configured frame rate.
class CircleAction : public IntervalAction {
public:
    static CircleAction* create(float seconds, Vec2 centre, float radius) {
        return make<CircleAction>(seconds, centre, radius);
    }
    CircleAction(float seconds, Vec2 centre, float radius);

private:
    void update(float t) override;

    Vec2 centre_;
    float radius_;
    float radiansPerFrame_;
    float angle_ = 0;
};

}  // namespace kx
