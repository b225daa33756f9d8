// Keeps the names above the figures readable: a name that would cover another, or an NPC's task marker, rises above
// it, with the role's title above it; one that would slip under a control of the screen waits, unseen, until its
// figure walks out from under it.
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/scene/Node.h"

namespace kx {

/// Where the names go, given where they would stand and what covers the screen. Rectangles are in world space;
/// `natural` is in the order of precedence, the first never moving. `marks` [i], where given and not empty, stands
/// still above name i (an NPC's task marker), and the names after it keep clear of it too. A name that a control
/// would cover slides aside, by at most half its width, or is hidden. Gives the move of each and whether it is shown.
struct PlacedPlate {
    float shift = 0;
    float lift = 0;
    bool shown = true;
};
std::vector<PlacedPlate> placePlates(const std::vector<Rect>& natural, const std::vector<Rect>& controls,
                                     const std::vector<Rect>& marks = {});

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
    /// The plates placed in the last frame: one that was not is put in its place at once, without gliding there from
    /// where it would cover another.
    std::unordered_set<const Node*> placed_;
};

}  // namespace kx
