/*
 * Turns held keys into fingers: each button key has a finger of its own, and all direction keys
 * share the joystick's. Buttons go down and up with their key events, while `update` compares the
 * joystick and direction with those of the last call and sends only the changes. A finger is
 * recorded as down only if its control took the press, so a covered control gets no later release.
 */
#include "desktop/KeyFingers.h"

#include "desktop/Aim.h"

namespace desktop {
namespace {

using kx::Node;
using kx::Vec2;
using kx::Runtime::Finger;

const std::map<SDL_Scancode, std::string_view> kButtons{
    {SDL_SCANCODE_J, "attack"},  {SDL_SCANCODE_K, "skill0"},  {SDL_SCANCODE_L, "skill1"},   {SDL_SCANCODE_U, "skill2"},
    {SDL_SCANCODE_I, "skill3"},  {SDL_SCANCODE_O, "skill4"},  {SDL_SCANCODE_SPACE, "rage"}, {SDL_SCANCODE_1, "potion0"},
    {SDL_SCANCODE_2, "potion1"}, {SDL_SCANCODE_3, "potion2"},
};

const std::map<SDL_Scancode, Vec2> kDirections{
    {SDL_SCANCODE_W, {0, 1}},  {SDL_SCANCODE_A, {-1, 0}},    {SDL_SCANCODE_S, {0, -1}},    {SDL_SCANCODE_D, {1, 0}},
    {SDL_SCANCODE_UP, {0, 1}}, {SDL_SCANCODE_LEFT, {-1, 0}}, {SDL_SCANCODE_DOWN, {0, -1}}, {SDL_SCANCODE_RIGHT, {1, 0}},
};

/// Above the ids of the mouse and of real fingers. A button's finger is this plus its key.
constexpr int kJoystickFinger = 100;
/// How far the stick is pushed, in design points.
constexpr float kPush = 70;

Node* shownControl(std::string_view name) {
    Node* scene = kx::Director::instance().runningScene();
    Node* control = scene ? scene->nodeNamed(name) : nullptr;
    return control && control->isShown() ? control : nullptr;
}

}  // namespace

void KeyFingers::press(SDL_Scancode key) {
    // A repeated key-down fails the insertion and stops here. Direction keys are recorded too, for
    // `heldDirection`, but press no button.
    if (!held_.insert(key).second || !kButtons.contains(key)) return;
    Node* button = shownControl(kButtons.at(key));
    if (!button) return;
    const Vec2 centre = button->worldBounds().centre();
    if (!pressUnlessCovered(*button, kJoystickFinger + key, centre)) pressedAt_[key] = centre;
}

void KeyFingers::release(SDL_Scancode key) {
    held_.erase(key);
    // The finger lifts where it went down, even if the button has since moved or gone.
    if (const auto pressed = pressedAt_.extract(key)) touchAt(Finger::Up, kJoystickFinger + key, pressed.mapped());
}

Vec2 KeyFingers::heldDirection() const {
    Vec2 sum;
    for (const auto& [key, direction] : kDirections) {
        if (held_.contains(key)) sum += direction;
    }
    // W and Up together add up to (0, 2), clamped to (0, 1). W and D give (1, 1), scaled to about
    // (0.71, 0.71), so diagonals push no further.
    const Vec2 unit{std::clamp(sum.x, -1.0f, 1.0f), std::clamp(sum.y, -1.0f, 1.0f)};
    return unit == Vec2{} ? unit : unit / unit.length();
}

void KeyFingers::update() {
    const Vec2 direction = heldDirection();
    Node* joystick = direction == Vec2{} ? nullptr : shownControl("joystick");
    // This also means that a covered joystick is not pressed again on every frame, only once the
    // direction or the joystick changes.
    if (joystick == joystick_ && direction == direction_) return;

    // A key that is held across a change of scene takes hold of the new scene's joystick.
    if (steering_ && (!joystick || joystick != joystick_)) {
        touchAt(Finger::Up, kJoystickFinger, stickCentre_ + direction_ * kPush);
        steering_ = false;
    }
    if (joystick && !steering_) {
        stickCentre_ = joystick->worldBounds().centre();
        steering_ = !pressUnlessCovered(*joystick, kJoystickFinger, stickCentre_);
    }
    if (steering_) touchAt(Finger::Moved, kJoystickFinger, stickCentre_ + direction * kPush);
    joystick_ = joystick;
    direction_ = direction;
}

}  // namespace desktop
