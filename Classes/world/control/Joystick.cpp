/*
 * Turns a touch around the stick's centre into one of eight directions and shows it with an arrow
 * and a shifted knob. A touch that begins within reach sets the offset, moving changes it, and
 * letting go clears it to zero, which means no direction. Two groups of pictures, idle and
 * pressed, take turns. `update` refreshes the arrow and the knob while the stick is active, and
 * `Inactive` also lets go of the touch.
 */
#include "world/control/Joystick.h"

#include <numbers>

#include "engine/scene/Sprite.h"

namespace kx {
namespace {

constexpr int kTouchPriority = 1;
constexpr float kScale = 0.85f;
/// A touch counts this far from the centre, well beyond what is drawn.
constexpr float kReach = 200;
constexpr float kArrowDistance = 100;
constexpr float kKnobDistance = 30;

// Counter-clockwise from the right in steps of 45 degrees. `directionOf` computes an index into
// this order, and the arrow pictures are numbered by it.
constexpr std::array<Vec2, 8> kDirections{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

/// Never null, so that the stick still works without its pictures.
Sprite* picture(std::string_view frameName) {
    return make<Sprite>(SpriteFrame::named(frameName));
}

}  // namespace

bool Joystick::init() {
    setName("joystick");
    setSize({2 * kArrowDistance, 2 * kArrowDistance});
    setAnchor(kCentre);
    setOriginAtAnchor(true);
    setScale(kScale);
    setTouchPriority(kTouchPriority);

    idle_ = addChild(Node::create());
    idle_->addChild(picture("leftbig1.png"));
    idle_->addChild(picture("leftsmall1.png"));

    pressed_ = addChild(Node::create());
    pressed_->addChild(picture("leftbig2.png"));
    for (size_t i = 0; i < arrows_.size(); ++i) {
        const Vec2 direction = kDirections[i];
        // Diagonals are longer than 1 and are scaled down: 1, 1 becomes about 70.7, 70.7, as far
        // out as 100, 0.
        arrows_[i] = pressed_->addChildAt(picture(fmt::format("leftbig-dt{}.png", i + 1)),
                                          direction * (kArrowDistance / direction.length()));
        // The anchor moves to the picture's outer side, so the arrow ends at that distance instead
        // of being centred there.
        arrows_[i]->setAnchor(kCentre + direction / 2);
    }
    pressedKnob_ = pressed_->addChild(picture("leftsmall2.png"));
    // This refreshes the arrows and the knob, so they must all exist by now.
    showPressed(false);
    return true;
}

void Joystick::Active() {
    scheduleUpdate();
    setTouchEnabled(true);
}

void Joystick::Inactive() {
    unscheduleUpdate();
    setTouchEnabled(false);
    letGo();  // The end of a touch that is still down will not be heard.
}

void Joystick::onEnter() {
    Node::onEnter();
    Active();
}

void Joystick::onExit() {
    Inactive();
    Node::onExit();
}

Vec2 Joystick::directionOf(Vec2 offset) {
    if (offset == Vec2{}) return {};
    const float sectors = std::atan2(offset.y, offset.x) / (std::numbers::pi_v<float> / 4);
    // Adding 8 keeps the number positive and 0.5 rounds to the nearest sector. Straight up is 2,
    // giving 10.5, then 10, and 10 % 8 = 2; straight down is -2, giving 6.5 and index 6.
    return kDirections[static_cast<size_t>(sectors + 8.5f) % kDirections.size()];
}

int Joystick::updateRotation(float x, float y) {
    const auto found = std::ranges::find(kDirections, directionOf({x, y}));
    // A zero offset has no entry in the table, and so gives -1.
    return found == kDirections.end() ? -1 : static_cast<int>(found - kDirections.begin());
}

void Joystick::update(float) {
    const Vec2 direction = getDirection();
    const int shown = updateRotation(direction.x, direction.y);
    for (int i = 0; Node * arrow : arrows_) arrow->setVisible(i++ == shown);
    // Without a direction the length is 0, so the knob goes to the centre rather than through the
    // division.
    pressedKnob_->setPosition(shown < 0 ? Vec2{} : direction * (kKnobDistance / direction.length()));
}

bool Joystick::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    if (point.length() > kReach) return false;
    current_ = point;
    showPressed(true);
    return true;
}

void Joystick::onTouchMoved(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    // A finger that slides out keeps steering: 400, 0 becomes 200, 0, with the angle unchanged.
    current_ = point.length() > kReach ? point * (kReach / point.length()) : point;
}

void Joystick::letGo() {
    current_ = {};
    showPressed(false);
}

void Joystick::showPressed(bool pressed) {
    idle_->setVisible(!pressed);
    pressed_->setVisible(pressed);
    // Brings the arrow and the knob up to date at once, even when no updates are scheduled.
    update(0);
}

}  // namespace kx
