// A background that drifts left for ever, for screens outside the world.
#pragma once

#include "engine/scene/Node.h"

namespace kx {

/// Its origin is the middle of the first picture's left edge.
class LoopPlayAction : public Node {
public:
    /// `speed` is in points a frame. Null when the background or its first picture is missing.
    static LoopPlayAction* create(int bgId, int speed) { return make<LoopPlayAction>(bgId, speed); }
    LoopPlayAction(int bgId, int speed) : bgId_(bgId), speed_(static_cast<float>(speed)) {}

    bool init() override;
    void update(float elapsedSeconds) override;

private:
    int bgId_;
    float speed_;
    Ref<Node> leading_;
    Ref<Node> trailing_;
};

}  // namespace kx
