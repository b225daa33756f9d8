#include "world/render/NamePlates.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/Button.h"
#include "world/render/BaseRender.h"
#include "world/render/CityRenders.h"
#include "world/view/EffectAnim.h"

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
    /// The plate, and the title that stands above it and moves with it.
    std::vector<Node*> nodes;
    Rect natural;
    int precedence;
    Rect mark;
};

Rect joined(const Rect& one, const Rect& other) {
    if (one.isEmpty()) return other;
    if (other.isEmpty()) return one;
    const float left = std::min(one.x, other.x);
    const float bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
}

/// Where the node's parts would stand: they are moved together, so the first one's move is taken back from all.
Rect naturalOf(const Node& node) {
    if (node.children().empty()) return {};
    const Vec2 moved = node.worldTransform().turn(node.children().front()->position());
    Rect natural;
    for (const auto& part : node.children()) natural = joined(natural, part->worldBounds());
    natural.x -= moved.x;
    natural.y -= moved.y;
    return natural;
}

/// An effect has no size of its own; its frames, which pulse, fill its box at their largest.
Rect markOf(const Node* marker) {
    const auto* effect = dynamic_cast<const EffectAnim*>(marker);
    if (!effect || !effect->isVisible() || effect->children().empty()) return {};
    const Node& frame = *effect->children().front();
    const Size box = effect->boxSize() * frame.scaleY();
    return effect->worldTransform().bounds({frame.position() - box.centre(), box});
}

Node* visibleChild(Node& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (child->isVisible() && child->name() == name) return child.get();
    }
    return nullptr;
}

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
        Plate plate{{child.get()}, naturalOf(*child), 1, markOf(visibleChild(node, BaseRender::kMarkerName))};
        if (Node* title = visibleChild(node, BaseRender::kTitleName)) {
            plate.nodes.push_back(title);
            plate.natural = joined(plate.natural, naturalOf(*title));
        }
        // The NPCs' names stand still: the walkers' names make way for them.
        if (dynamic_cast<NpcRender*>(&node)) plate.precedence = 0;
        plates.push_back(std::move(plate));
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

std::vector<PlacedPlate> placePlates(const std::vector<Rect>& natural, const std::vector<Rect>& controls,
                                     const std::vector<Rect>& marks) {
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
        if (index < marks.size() && !marks[index].isEmpty()) taken.push_back(marks[index]);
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
    std::vector<Rect> marks;
    for (const Plate& plate : plates) {
        natural.push_back(plate.natural);
        marks.push_back(plate.mark);
    }
    const std::vector<PlacedPlate> placed = placePlates(natural, controls, marks);
    const float glide = std::min(1.0f, elapsedSeconds / kGlideSeconds);
    std::unordered_set<const Node*> placedNow;
    for (size_t index = 0; index < plates.size(); ++index) {
        for (Node* node : plates[index].nodes) {
            const Transform toWorld = node->worldTransform();
            const Vec2 target = toWorld.xAxis.x > 0 && toWorld.yAxis.y > 0
                                    ? Vec2{placed[index].shift / toWorld.xAxis.x, placed[index].lift / toWorld.yAxis.y}
                                    : Vec2{};
            const float step = placed_.contains(node) ? glide : 1;
            for (const auto& part : node->children()) {
                part->setPosition(part->position() + (target - part->position()) * step);
            }
            node->setCascadesOpacity(true);
            node->setOpacity(placed[index].shown ? 255 : 0);
            placedNow.insert(node);
        }
    }
    placed_ = std::move(placedNow);
}

}  // namespace kx
