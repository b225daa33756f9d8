// Keeps the names above the figures readable: a name that would cover another rises above it, and one that would
// slip under a control of the screen waits, unseen, until its figure walks out from under it.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace kx {

/// Where the names go, given where they would stand and what covers the screen. Rectangles are in world space;
/// `natural` is in the order of precedence, the first never moving. A name that a control would cover slides aside,
/// by at most half its width, or is hidden. Gives the move of each and whether it is shown.
struct PlacedPlate {
    float shift = 0;
    float lift = 0;
    bool shown = true;
};
std::vector<PlacedPlate> placePlates(const std::vector<Rect>& natural, const std::vector<Rect>& controls);

/// Looks after the name plates below `world` every frame, against the buttons of the other layers of the parent that
/// both share.
class NamePlateKeeper : public Node {
public:
    static NamePlateKeeper* create(Node& world) { return make<NamePlateKeeper>(world); }
    explicit NamePlateKeeper(Node& world);

    void onEnter() override;
    void update(float elapsedSeconds) override;

private:
    WeakRef<Node> world_;
};

}  // namespace kx
