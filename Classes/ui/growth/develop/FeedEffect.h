// The show after a feed: the fodder flashes, turns into sparks, and flies into the card.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace kx {

class Node;

/// Places are in the space of the node that it is played on.
struct FeedEffect {
    std::vector<Vec2> sources;
    float flashScale = 1;
    Vec2 target;
    /// What plays on the target when the sparks arrive, and where.
    const char* climax = "choukatexiao_12";
    Vec2 climaxPlace;
    /// Called when the flashes are brightest: the moment to take the fodder away.
    std::function<void()> onFlash;

    void playOn(Node* stage) const;
};

}  // namespace kx
