// Something that happens to a node over time. The ready-made ones are in Actions.h.
#pragma once

#include "engine/base/Object.h"

namespace kx {

class Node;

class Action : public Object {
public:
    explicit Action(double seconds) : duration_(seconds) {}

    /// In seconds; infinite for one that never ends.
    double duration() const { return duration_; }
    /// Begins afresh on this node.
    void start(Node* target) {
        target_ = target;
        onStart();
    }
    /// Moves on to this many seconds after the start. The last call gives exactly `duration()`.
    virtual void seek(double seconds) = 0;

protected:
    Node* target() const { return target_; }
    virtual void onStart() {}

private:
    double duration_;
    Node* target_ = nullptr;
};

/// Base for an action that is a function of its progress.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double seconds) : Action(seconds > 0 ? seconds : 0) {}
    void seek(double seconds) final { update(duration() > 0 ? static_cast<float>(seconds / duration()) : 1.0f); }

protected:
    /// Once a frame, with t from 0 to 1; the last call has t = 1.
    virtual void update(float t) = 0;
};

}  // namespace kx
