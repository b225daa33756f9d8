// The ready-made actions:
//   node->run(act::sequence({act::easeSineOut(act::moveBy(0.3f, {0, 40})), act::fadeOut(0.2f), act::removeSelf()}));
#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace kx::act {

/// Moves add up with each other and with any other change of position meanwhile.
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
/// Degrees, clockwise. `rotateTo` takes the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateTo(float seconds, float degreesX, float degreesY);
Action* rotateBy(float seconds, float degrees);
Action* rotateBy(float seconds, float degreesX, float degreesY);
/// From the present opacity.
Action* fadeTo(float seconds, int opacity);
/// From 0 to 255, and from 255 to 0.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
/// Leaves the node as visible as it was.
Action* blink(float seconds, int times);
/// Calls the function every frame with t from 0 to 1.
Action* tween(float seconds, std::function<void(float t)> step);
Action* delay(float seconds);

Action* show();
Action* hide();
Action* removeSelf();
Action* call(std::function<void()> callback);

/// One after the other, and all at once. Null entries are skipped.
Action* sequence(const std::vector<Action*>& actions);
Action* spawn(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
Action* forever(Action* action);
/// A delay, then a call.
Action* after(float seconds, std::function<void()> callback);

/// Bends the action's time by a curve from (0, 0) to (1, 1).
Action* ease(Action* action, std::function<float(float)> curve);
/// By t^rate, by t^(1 / rate), and by t^rate mirrored at the middle.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);

}  // namespace kx::act
