/*
 * Runs a node's actions, schedules and observers out of one Activity, which is made on first need
 * and paused while the node is off stage. Queries and stops do not create one. Stopping an action
 * only clears its entry, because that may happen in the middle of a step; stepActions sweeps such
 * entries up and ends the per-frame call when none are left.
 */
#include "engine/scene/NodeActivity.h"

#include <algorithm>
#include <limits>

namespace kx {

Node::Activity& Node::activity() {
    if (!activity_) {
        activity_ = std::make_unique<Activity>(this);
        // A call scheduled before the node enters waits, and onEnter lets it go.
        activity_->setPaused(!onStage_);
    }
    return *activity_;
}

void Node::observeOnStage(std::string_view name, NotificationHandler handler) {
    activity().onStage.add(name, std::move(handler));
}

void Node::observe(std::string_view name, NotificationHandler handler) {
    activity().forLife.add(name, std::move(handler));
}

void Node::stopObserving(std::string_view name) {
    if (!activity_) return;
    activity_->onStage.remove(name);
    activity_->forLife.remove(name);
}

void Node::run(Action* action, int tag) {
    if (!action) return;
    Activity& own = activity();
    for (auto& running : own.actions) {
        // The old entry is cleared, not erased, as a step may be walking the list by index; the
        // new one counts from 0.
        if (running.action == action) running.action = nullptr;
    }
    own.actions.push_back({action, tag});
    action->start(this);
    if (!own.actionStep.isActive()) {
        // The lowest priority number puts actions ahead of the node's update in a frame.
        own.actionStep.everyFrame([this](float elapsed) { stepActions(elapsed); }, std::numeric_limits<int>::min());
    }
}

void Node::stepActions(float elapsedSeconds) {
    // By index: an action's callback may start and stop others. Those it starts begin with the next frame.
    auto& actions = activity_->actions;
    for (size_t i = 0, count = actions.size(); i < count && onStage_; ++i) {
        // Keeps the action alive though its callback may clear the entry or make the list grow.
        const Ref<Action> action = actions[i].action;
        if (!action) continue;
        const double elapsed = actions[i].elapsed += elapsedSeconds;
        // Cleared before the last seek, so a callback sees the action as ended and can run it
        // again. With a duration of 1, an elapsed 0.98 plus 0.05 is 1.03 and seeks to exactly 1.
        if (elapsed >= action->duration()) actions[i].action = nullptr;
        action->seek(std::min(elapsed, action->duration()));
    }
    std::erase_if(actions, [](const auto& running) { return !running.action; });
    if (actions.empty()) activity_->actionStep.cancel();
}

void Node::stopAction(int tag) {
    if (!activity_) return;
    for (auto& running : activity_->actions) {
        if (running.tag == tag) running.action = nullptr;
    }
}

void Node::stopAllActions() {
    if (!activity_) return;
    for (auto& running : activity_->actions) running.action = nullptr;
}

bool Node::isRunningAction(int tag) const {
    return activity_ && std::ranges::any_of(activity_->actions, [tag](const auto& running) {
               return running.action && running.tag == tag;
           });
}

bool Node::hasActions() const {
    return activity_ &&
           std::ranges::any_of(activity_->actions, [](const auto& running) { return running.action != nullptr; });
}

void Node::scheduleUpdate(int priority) {
    activity().update.everyFrame([this](float elapsed) { update(elapsed); }, priority);
}

void Node::unscheduleUpdate() {
    if (activity_) activity_->update.cancel();
}

void Node::schedule(std::string_view key, float intervalSeconds, std::function<void()> callback) {
    schedule(key, intervalSeconds, [callback = std::move(callback)](float) { callback(); });
}

void Node::schedule(std::string_view key, float intervalSeconds, std::function<void(float)> callback) {
    activity().scheduleFor(this, key).every(intervalSeconds, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delaySeconds, std::function<void()> callback) {
    activity().scheduleFor(this, key).once(delaySeconds, [callback = std::move(callback)](float) { callback(); });
}

void Node::unschedule(std::string_view key) {
    if (!activity_) return;
    if (const auto found = activity_->schedules.find(key); found != activity_->schedules.end()) {
        activity_->schedules.erase(found);
    }
}

void Node::unscheduleAll() {
    if (!activity_) return;
    activity_->update.cancel();
    activity_->schedules.clear();
}

bool Node::isScheduled(std::string_view key) const {
    if (!activity_) return false;
    const auto found = activity_->schedules.find(key);
    // An entry alone is not enough: its call must still be active.
    return found != activity_->schedules.end() && found->second.isActive();
}

}  // namespace kx
