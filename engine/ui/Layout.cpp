/*
 * Builds widget trees from documents and runs their named actions. The animator reads the same
 * document as the tree. To play an action, it is bound to the layout as a timeline, which a
 * scheduled callback advances until it is over. Playing, stopping, seeking and asking all find
 * that callback by the same key.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Director.h"
#include "engine/ui/Document.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/TreeBuilder.h"

namespace kx::ui {
namespace {

constexpr Size kDefaultLayoutSize{960, 640};

// The prefix sets actions apart from other scheduled keys: "open" becomes "action open".
std::string scheduleKey(std::string_view action) {
    return "action " + std::string(action);
}

Layout* load(const std::string& path, Size defaultSize) {
    const auto document = Document::load(path);
    if (!document) return nullptr;
    auto* layout = make<Layout>(std::make_unique<Animator>(document, "actions"));
    layout->setSize(defaultSize);
    return buildTree(*document, *layout) ? layout : nullptr;
}

}  // namespace

Layout::Layout(std::unique_ptr<Animator> animator) : animator_(std::move(animator)) {}

Layout::~Layout() = default;

void Layout::play(std::string_view action, std::function<void()> finished) {
    // This drops an earlier run of the action together with its handler, which is then not called.
    stop(action);
    const std::shared_ptr<Timeline> timeline = animator_->bind(action, this);
    if (!timeline) return;
    // Shows the first moment at once, not only at the first tick.
    timeline->seek(0);
    const std::string key = scheduleKey(action);
    schedule(key, 0, [this, timeline, key, finished = std::move(finished)](float seconds) {
        timeline->advance(seconds);
        if (!timeline->isOver()) return;
        // Unscheduling may destroy this lambda and what it captured, so the handler is copied out
        // first. It is called last so that it can play the same action again.
        const std::function<void()> then = finished;
        unschedule(key);
        if (then) then();
    });
}

void Layout::stop(std::string_view action) {
    unschedule(scheduleKey(action));
}

void Layout::seek(std::string_view action, float seconds) {
    stop(action);
    if (const auto timeline = animator_->bind(action, this)) timeline->seek(seconds);
}

bool Layout::isPlaying(std::string_view action) const {
    return isScheduled(scheduleKey(action));
}

Layout* loadLayout(const std::string& path) {
    return load(path, kDefaultLayoutSize);
}

Layout* loadSceneFile(const std::string& path) {
    return load(path, visibleSize());
}

}  // namespace kx::ui
