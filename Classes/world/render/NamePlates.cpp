#include "world/render/NamePlates.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "world/render/BaseRender.h"
#include "world/render/CityRenders.h"

namespace kx {
namespace {

/// Between two names stacked one above the other.
constexpr float kGap = 2;
/// A name that has to move glides there in about this long.
constexpr float kGlideSeconds = 0.12f;
/// Higher than the figures', so that the names are placed after the figures have moved.
constexpr int kAfterTheFigures = 1000;
/// How many names one may climb over.
constexpr int kMostRises = 4;

struct Plate {
    Node* node;
    Rect natural;
    int precedence;
};

/// An edge shared is no overlap.
bool overlaps(const Rect& one, const Rect& other) {
    return !one.intersection(other).isEmpty();
}

void collectPlates(Node& node, std::vector<Plate>& plates) {
    for (const auto& child : node.children()) {
        if (!child->isVisible()) continue;
        if (child->name() != BaseRender::kNamePlateName) {
            collectPlates(*child, plates);
            continue;
        }
        if (child->children().empty()) continue;
        // The plate's parts are lifted together; take that back to find where it would stand.
        const Node& part = *child->children().front();
        const Vec2 lifted = child->worldTransform().turn({0, part.y()});
        Rect natural = part.worldBounds();
        natural.y -= lifted.y;
        // The NPCs' names stand still: the walkers' names make way for them.
        plates.push_back({child.get(), natural, dynamic_cast<NpcRender*>(&node) ? 0 : 1});
    }
}

void collectControls(const Node& node, std::vector<Rect>& controls) {
    for (const auto& child : node.children()) {
        if (!child->isVisible()) continue;
        if (dynamic_cast<const ui::Button*>(child.get())) controls.push_back(child->worldBounds());
        collectControls(*child, controls);
    }
}

}  // namespace

std::vector<PlacedPlate> placePlates(const std::vector<Rect>& natural, const std::vector<Rect>& controls) {
    std::vector<PlacedPlate> placed(natural.size());
    std::vector<Rect> taken;
    for (size_t index = 0; index < natural.size(); ++index) {
        Rect place = natural[index];
        for (int rise = 0; rise < kMostRises; ++rise) {
            const auto below = std::ranges::find_if(taken, [&](const Rect& other) { return overlaps(place, other); });
            if (below == taken.end()) break;
            place.y = below->top() + kGap;
        }
        taken.push_back(place);
        placed[index] = {place.y - natural[index].y,
                         std::ranges::none_of(controls, [&](const Rect& control) { return overlaps(place, control); })};
    }
    return placed;
}

NamePlateKeeper::NamePlateKeeper(Node& world) : world_(&world) {}

void NamePlateKeeper::onEnter() {
    Node::onEnter();
    scheduleUpdate(kAfterTheFigures);
}

void NamePlateKeeper::update(float elapsedSeconds) {
    Node* world = world_;
    if (!world || !parent()) return;
    std::vector<Plate> plates;
    collectPlates(*world, plates);
    std::ranges::stable_sort(plates, {}, &Plate::precedence);
    std::vector<Rect> controls;
    for (const auto& layer : parent()->children()) {
        if (layer.get() != world && layer->isVisible()) collectControls(*layer, controls);
    }

    std::vector<Rect> natural;
    for (const Plate& plate : plates) natural.push_back(plate.natural);
    const std::vector<PlacedPlate> placed = placePlates(natural, controls);
    const float glide = std::min(1.0f, elapsedSeconds / kGlideSeconds);
    for (size_t index = 0; index < plates.size(); ++index) {
        Node& plate = *plates[index].node;
        const float scale = plate.worldTransform().yAxis.y;
        const float target = scale > 0 ? placed[index].lift / scale : 0;
        for (const auto& part : plate.children()) part->setY(part->y() + (target - part->y()) * glide);
        plate.setCascadesOpacity(true);
        plate.setOpacity(placed[index].shown ? 255 : 0);
    }
}

}  // namespace kx
