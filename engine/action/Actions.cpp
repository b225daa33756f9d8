/*
 * Builds actions out of a few private classes: one runs a function over time, one fires an effect
 * once, and others chain, combine or bend the time of further actions. The public functions mostly
 * choose one of these and hand it a lambda. What a lambda needs from the node is read when the
 * action starts, not when it is built, so an action can be built early and started repeatedly. An
 * action must be started before it is sought, and containers pass both calls on to what they hold.
 * Finishing depends on a last seek to exactly the duration.
 */
#include "engine/action/Actions.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/scene/Node.h"

namespace kx::act {
namespace {

/// An action given as a function that looks at the node when it starts and returns the step to take from there.
template <class Prepare>
class Change : public IntervalAction {
public:
    Change(float seconds, Prepare prepare) : IntervalAction(seconds), prepare_(std::move(prepare)) {}

private:
    // Each start prepares a new step, dropping the state of the run before. `emplace` is used
    // because a lambda with captures cannot be assigned.
    void onStart() override { step_.emplace(prepare_(*target())); }
    void update(float t) override { (*step_)(*target(), t); }

    Prepare prepare_;
    // Empty until the first start, so `update` relies on `start` having been called.
    std::optional<std::invoke_result_t<Prepare, Node&>> step_;
};

// Deduces the lambda's type, which a caller could not write out.
template <class Prepare>
Action* change(float seconds, Prepare prepare) {
    return make<Change<Prepare>>(seconds, std::move(prepare));
}

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : Action(0), effect_(std::move(effect)) {}
    void seek(double) override {
        // The flag is cleared before the effect runs, so an effect that starts this action again
        // leaves it due for another run.
        if (std::exchange(due_, false)) effect_(*target());
    }

private:
    void onStart() override { due_ = true; }

    std::function<void(Node&)> effect_;
    bool due_ = false;
};

using ActionList = std::vector<Ref<Action>>;

/// Goes through its steps, `rounds` times over.
class Series : public Action {
public:
    // Infinity is tested first, because a length of 0 times infinity is not a number. Steps of 0.5
    // and 0.25 s over 3 rounds give 2.25 s and a count of 6. With no rounds the count is not above
    // 0, and `seek` does nothing. The base reads `steps` before it is moved from.
    Series(ActionList steps, double rounds)
        : Action(std::isinf(rounds) ? rounds
                 : rounds > 0       ? lengthOf(steps) * rounds
                                    : 0),
          steps_(std::move(steps)),
          count_(static_cast<double>(steps_.size()) * rounds) {}

    // One call may finish several steps. With steps of 0.5 and 0.25 s, a first seek to 0.6
    // finishes the first at 0.5, then starts the second and seeks it to 0.1.
    void seek(double seconds) override {
        // On the last call every remaining step is finished, even if rounding in the summed starts
        // says it has a little left.
        const bool isLastCall = seconds >= duration();
        const int run = run_;
        for (size_t stepsThisCall = 0; static_cast<double>(index_) < count_;) {
            Action& step = *steps_[index_ % steps_.size()];
            // A step starts only when its turn comes, so it sees the node as the steps before it
            // left it.
            if (!std::exchange(stepStarted_, true)) step.start(target());
            const double into = seconds - stepStart_;
            if (into < step.duration() && !isLastCall) return step.seek(std::max(into, 0.0));

            // The move to the next step is recorded before the seek, since a callback inside it
            // may restart this series and these fields must then keep their reset values.
            stepStart_ += step.duration();
            stepStarted_ = false;
            ++index_;
            step.seek(step.duration());
            if (run != run_) return;  // The step's callback started this very action afresh.
            // Endless rounds that take no time are paced at one a frame.
            if (++stepsThisCall == steps_.size() && std::isinf(count_) && lengthOf(steps_) == 0) return;
        }
    }

private:
    // One endless step makes the sum infinite, and so the whole series endless.
    static double lengthOf(const ActionList& steps) {
        double sum = 0;
        for (const auto& step : steps) sum += step->duration();
        return sum;
    }

    void onStart() override {
        ++run_;
        index_ = 0;
        stepStart_ = 0;
        stepStarted_ = false;
    }

    ActionList steps_;
    double count_;
    size_t index_ = 0;
    double stepStart_ = 0;
    bool stepStarted_ = false;
    int run_ = 0;
};

class Together : public Action {
public:
    explicit Together(ActionList parts) : Action(longestOf(parts)), parts_(std::move(parts)) {}

    void seek(double seconds) override {
        // Starting from -1, below any duration, gives parts of no length their one seek.
        const double before = std::exchange(reached_, seconds);
        for (const auto& part : parts_) {
            // A part is sought up to its own end once and then left alone. With parts of 0.2 and
            // 0.5 s, seeks to 0.15, 0.3 and 0.5 give the first 0.15 and 0.2, and the second all
            // three.
            if (before < part->duration()) part->seek(std::min(seconds, part->duration()));
        }
    }

private:
    static double longestOf(const ActionList& parts) {
        double longest = 0;
        for (const auto& part : parts) longest = std::max(longest, part->duration());
        return longest;
    }

    void onStart() override {
        reached_ = -1;
        for (const auto& part : parts_) part->start(target());
    }

    ActionList parts_;
    double reached_ = -1;
};

class Eased : public IntervalAction {
public:
    Eased(Action* inner, std::function<float(float)> curve)
        : IntervalAction(inner->duration()), inner_(inner), curve_(std::move(curve)) {}

private:
    void onStart() override { inner_->start(target()); }
    // At the end the curve is skipped, so the inner action gets its exact duration however the
    // curve rounds.
    void update(float t) override { inner_->seek(t < 1 ? curve_(t) * duration() : duration()); }

    Ref<Action> inner_;
    std::function<float(float)> curve_;
};

ActionList withoutNulls(const std::vector<Action*>& actions) {
    ActionList list;
    for (Action* action : actions) {
        if (action) list.emplace_back(action);
    }
    return list;
}

Vec2 between(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Whatever moved the node since the last step shifts the whole path. Going from x 0 to 100, it
// leaves the node at 20; another action pushes it to 25. At t = 0.3 it sets 30 + 5 = 35, and it
// will end at 105.
auto moving(Vec2 from, Vec2 to) {
    return [from, to, last = from](Node& node, float t) mutable {
        const Vec2 movedByOthers = node.position() - last;
        last = between(from, to, t) + movedByOthers;
        from += movedByOthers;
        to += movedByOthers;
        node.setPosition(last);
    };
}

// Writes absolute values, so of two scalings running together the later write wins, unlike moves.
auto scaling(const Node& node, Vec2 to) {
    return [from = Vec2{node.scaleX(), node.scaleY()}, to](Node& scaled, float t) {
        const Vec2 now = between(from, to, t);
        scaled.setScale(now.x, now.y);
    };
}

// `degrees` is the amount to turn, not the final angle.
auto turning(const Node& node, Vec2 degrees) {
    return [from = Vec2{node.rotationX(), node.rotationY()}, degrees](Node& turned, float t) {
        turned.setRotation(from.x + degrees.x * t, from.y + degrees.y * t);
    };
}

auto fading(float from, float to) {
    return [from, to](Node& node, float t) {
        // Converting a float outside the byte's range is undefined, and a curve or a caller's
        // opacity can go beyond it, hence the clamp.
        node.setOpacity(static_cast<uint8_t>(std::clamp(std::lerp(from, to, t), 0.0f, 255.0f)));
    };
}

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

}  // namespace

Action* moveTo(float seconds, Vec2 position) {
    return change(seconds, [=](Node& node) { return moving(node.position(), position); });
}

Action* moveBy(float seconds, Vec2 offset) {
    return change(seconds, [=](Node& node) { return moving(node.position(), node.position() + offset); });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

// The factor applies to the scale at the start, so repeating 1.5 twice takes 1 to 2.25.
Action* scaleBy(float seconds, float factor) {
    return change(seconds, [=](Node& node) { return scaling(node, Vec2{node.scaleX(), node.scaleY()} * factor); });
}

Action* rotateTo(float seconds, float degrees) {
    return rotateTo(seconds, degrees, degrees);
}

Action* rotateTo(float seconds, float degreesX, float degreesY) {
    return change(seconds, [=](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node ends at
        // 370, the same direction as 10.
        return turning(node, {std::remainder(degreesX - node.rotationX(), 360.0f),
                              std::remainder(degreesY - node.rotationY(), 360.0f)});
    });
}

Action* rotateBy(float seconds, float degrees) {
    return rotateBy(seconds, degrees, degrees);
}

Action* rotateBy(float seconds, float degreesX, float degreesY) {
    return change(seconds, [=](Node& node) { return turning(node, {degreesX, degreesY}); });
}

Action* fadeTo(float seconds, int opacity) {
    return change(seconds, [=](Node& node) { return fading(node.opacity(), static_cast<float>(opacity)); });
}

Action* fadeIn(float seconds) {
    return change(seconds, [](Node&) { return fading(0, 255); });
}

Action* fadeOut(float seconds) {
    return change(seconds, [](Node&) { return fading(255, 0); });
}

Action* blink(float seconds, int times) {
    return change(seconds, [times](Node& before) {
        return [times, wasVisible = before.isVisible()](Node& node, float t) {
            // Each blink is hidden for its first half and visible for its second: with 2 blinks, t
            // = 0.1 hides and t = 0.3 shows.
            node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.0f) >= 0.5f : wasVisible);
        };
    });
}

Action* tween(float seconds, std::function<void(float)> step) {
    // The inner lambda refers to the function held in `prepare_`, which lives in the same object
    // as the step and outlasts it.
    return change(seconds, [step = std::move(step)](Node&) { return [&step](Node&, float t) { step(t); }; });
}

Action* delay(float seconds) {
    return change(seconds, [](Node&) { return [](Node&, float) {}; });
}

Action* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Action* call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action* sequence(const std::vector<Action*>& actions) {
    return make<Series>(withoutNulls(actions), 1);
}

Action* spawn(const std::vector<Action*>& actions) {
    return make<Together>(withoutNulls(actions));
}

Action* repeat(Action* action, int times) {
    // The same action object is started again each round. A null action leaves an empty series
    // that ends at once.
    return make<Series>(withoutNulls({action}), times);
}

Action* forever(Action* action) {
    // A null passes through, and `sequence` or `spawn` will skip it. A `call` repeated this way
    // runs once per seek.
    return action ? make<Series>(ActionList{action}, std::numeric_limits<double>::infinity()) : nullptr;
}

Action* after(float seconds, std::function<void()> callback) {
    return sequence({delay(seconds), call(std::move(callback))});
}

Action* ease(Action* action, std::function<float(float)> curve) {
    return action ? make<Eased>(action, std::move(curve)) : nullptr;
}

Action* easeIn(Action* action, float rate) {
    return ease(action, [rate](float t) { return std::pow(t, rate); });
}

Action* easeOut(Action* action, float rate) {
    return easeIn(action, 1 / rate);
}

Action* easeInOut(Action* action, float rate) {
    return ease(action, [rate](float t) {
        // Both halves use the distance to the nearer end. At rate 2, t = 0.25 gives 0.125 and t =
        // 0.75 gives 0.875.
        const float half = std::pow(2 * std::min(t, 1 - t), rate) / 2;
        return t < 0.5f ? half : 1 - half;
    });
}

Action* easeSineIn(Action* action) {
    return ease(action, [](float t) { return 1 - std::cos(t * kQuarterTurn); });
}

Action* easeSineOut(Action* action) {
    return ease(action, [](float t) { return std::sin(t * kQuarterTurn); });
}

Action* easeSineInOut(Action* action) {
    return ease(action, [](float t) { return (1 - std::cos(2 * t * kQuarterTurn)) / 2; });
}

Action* easeExponentialIn(Action* action) {
    // 1023 is 2^10 - 1, which makes the curve reach exactly 1; halfway it is only 31 / 1023, about
    // 0.03.
    return ease(action, [](float t) { return (std::exp2(10 * t) - 1) / 1023; });
}

Action* easeExponentialOut(Action* action) {
    return ease(action, [](float t) { return 1 - (std::exp2(10 * (1 - t)) - 1) / 1023; });
}

}  // namespace kx::act
