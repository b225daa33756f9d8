#include "world/render/NamePlates.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
        const Vec2 moved = child->worldTransform().turn(part.position());
        Rect natural = part.worldBounds();
        natural.x -= moved.x;
        natural.y -= moved.y;
        // The NPCs' names stand still: the walkers' names make way for them.
        plates.push_back({child.get(), natural, dynamic_cast<NpcRender*>(&node) ? 0 : 1});
    }
}

void collectControls(const Node& node, std::vector<Rect>& controls) {
    for (const auto& child : node.children()) {
        // A group of icons folded away may be faded out rather than hidden.
        if (!child->isVisible() || child->opacity() == 0) continue;
        if (dynamic_cast<const ui::Button*>(child.get())) controls.push_back(child->worldBounds());
        collectControls(*child, controls);
    }
}

const Rect* firstOverlap(const Rect& place, const std::vector<Rect>& others) {
    const auto found = std::ranges::find_if(others, [&](const Rect& other) { return overlaps(place, other); });
    return found == others.end() ? nullptr : &*found;
}

/// Above the names already placed.
Rect risen(Rect place, const std::vector<Rect>& taken) {
    for (int rise = 0; rise < kMostRises; ++rise) {
        const Rect* below = firstOverlap(place, taken);
        if (!below) break;
        place.y = below->top() + kGap;
    }
    return place;
}

/// Beside the control that covers it, on the nearer side, when that is not far.
std::optional<Rect> besideControl(const Rect& place, const Rect& control, const std::vector<Rect>& controls) {
    const float toLeft = control.x - kGap - place.right();
    const float toRight = control.right() + kGap - place.x;
    const float shift = -toLeft < toRight ? toLeft : toRight;
    if (std::abs(shift) > place.width / 2) return std::nullopt;
    Rect moved = place;
    moved.x += shift;
    return firstOverlap(moved, controls) ? std::nullopt : std::optional(moved);
}

}  // namespace

std::vector<PlacedPlate> placePlates(const std::vector<Rect>& natural, const std::vector<Rect>& controls) {
    std::vector<PlacedPlate> placed(natural.size());
    std::vector<Rect> taken;
    for (size_t index = 0; index < natural.size(); ++index) {
        Rect place = risen(natural[index], taken);
        bool shown = true;
        if (const Rect* cover = firstOverlap(place, controls)) {
            const auto moved = besideControl(place, *cover, controls);
            if (moved) place = risen(*moved, taken);
            shown = moved && !firstOverlap(place, controls);
        }
        taken.push_back(place);
        placed[index] = {place.x - natural[index].x, place.y - natural[index].y, shown};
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
        const Transform toWorld = plate.worldTransform();
        const Vec2 target = toWorld.xAxis.x > 0 && toWorld.yAxis.y > 0
                                ? Vec2{placed[index].shift / toWorld.xAxis.x, placed[index].lift / toWorld.yAxis.y}
                                : Vec2{};
        for (const auto& part : plate.children()) {
            part->setPosition(part->position() + (target - part->position()) * glide);
        }
        plate.setCascadesOpacity(true);
        plate.setOpacity(placed[index].shown ? 255 : 0);
    }
}

}  // namespace kx
