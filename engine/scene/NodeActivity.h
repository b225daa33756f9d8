// What a node does over time. Most nodes do nothing, so it is made on first need. Private to the scene tree.
#pragma once

#include <map>

#include "engine/action/Action.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace kx {

struct Node::Activity {
    struct Running {
        Ref<Action> action;  // Null once it has ended; swept up after the step.
        int tag;
        double elapsed = 0;
    };

    explicit Activity(Node* node) : onStage(node), forLife(node), update(node), actionStep(node) {}

    void setPaused(bool paused) {
        update.setPaused(paused);
        actionStep.setPaused(paused);
        for (auto& [key, call] : schedules) call.setPaused(paused);
    }

    ScheduledCall& scheduleFor(Node* node, std::string_view key) {
        ScheduledCall& call = schedules.try_emplace(std::string(key), node).first->second;
        call.setPaused(!node->isOnStage());
        return call;
    }

    Observers onStage;
    Observers forLife;
    ScheduledCall update;
    ScheduledCall actionStep;
    std::map<std::string, ScheduledCall, std::less<>> schedules;
    std::vector<Running> actions;
};

}  // namespace kx
