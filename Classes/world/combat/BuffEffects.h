// The looks of a role's status effects: animations that ride on its body.
#pragma once

#include <array>

#include "engine/base/Object.h"

namespace kx {

class Node;

class BuffEffects {
public:
    enum class Look { Poisoned, Burning, Frozen, Shield, Chaos, Confinement, Slowed, Pulled, Count };

    void attachTo(Node* body);

    /// Plays the look's opening and then loops it. Does nothing when it is already on.
    void start(Look look);
    /// Replaces the loop by the look's ending. Does nothing when it is not on.
    void stop(Look look);
    void stopAll();

    /// Keeps the effects in place on a body whose size changes from frame to frame.
    void onFrame();

private:
    Ref<Node> body_;
    std::array<bool, static_cast<size_t>(Look::Count)> isOn_{};
};

}  // namespace kx
