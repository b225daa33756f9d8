/*
 * Builds a figure from a layout file and runs one movement at a time on it. `play` binds a
 * timeline and schedules `step`, which advances it until it is over. The schedule entry is the
 * only record of whether the figure is playing: `pause` removes it, and `resume` puts it back
 * while the timeline has something left.
 */
#include "engine/ui/Armature.h"

#include "engine/ui/Document.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/TreeBuilder.h"

namespace kx::ui {
namespace {

constexpr std::string_view kStep = "movement";

void fadeAsOne(Node& node) {
    node.setCascadesOpacity(true);
    for (Node* child : node.children()) fadeAsOne(*child);
}

}  // namespace

Armature* Armature::create(const std::string& file) {
    const auto document = Document::load(file);
    Panel* parts = Panel::create();
    if (!document || !buildTree(*document, *parts)) return nullptr;
    auto* armature = make<Armature>(std::make_unique<Animator>(document, "movements"));
    armature->addChild(parts);
    fadeAsOne(*armature);
    return armature;
}

void Armature::preload(const std::string& file) {
    Document::load(file);
}

void Armature::unload(const std::string& file) {
    Document::forget(file);
}

Armature::Armature(std::unique_ptr<Animator> animator) : animator_(std::move(animator)) {}

Armature::~Armature() = default;

void Armature::play(std::string_view movement, std::optional<bool> loops) {
    pause();
    animator_->restore();
    movement_ = movement;
    timeline_ = animator_->bind(movement_, this);
    // An unknown movement leaves a null timeline, with nothing scheduled and nothing for `resume`
    // to start.
    if (!timeline_) return;
    if (loops) timeline_->setLoops(*loops);
    timeline_->seek(0);
    schedule(kStep, 0, [this](float seconds) { step(seconds); });
}

void Armature::pause() {
    unschedule(kStep);
}

void Armature::resume() {
    if (timeline_ && !timeline_->isOver()) schedule(kStep, 0, [this](float seconds) { step(seconds); });
}

bool Armature::isPlaying() const {
    return isScheduled(kStep);
}

void Armature::step(float seconds) {
    if (!timeline_->advance(seconds)) return;
    // Copied, since the handler may replace itself through `onComplete` or `onLoop` while it runs.
    // Pausing comes first, so that a handler which calls `play` keeps its new schedule.
    const std::function<void()> handler = timeline_->isOver() ? completed_ : looped_;
    if (timeline_->isOver()) pause();
    if (handler) handler();
}

}  // namespace kx::ui
