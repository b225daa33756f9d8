// The on-screen stick that walks the hero, in eight directions. Its own space starts at its centre.
#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace kx {

class Joystick : public Node {
public:
    static Joystick* create() { return make<Joystick>(); }
    bool init() override;

    /// Start and stop taking touches. Entering and leaving the stage does so too.
    void Active();
    void Inactive();

    /// Each component is -1, 0 or 1.
    Vec2 getDirection() const { return directionOf(current_); }
    /// The nearest of the eight directions; a vector on a boundary goes counter-clockwise.
    static Vec2 directionOf(Vec2 offset);
    /// The index of the arrow for one of the eight directions, counter-clockwise from the right; -1 for none.
    static int updateRotation(float x, float y);

    void onEnter() override;
    void onExit() override;
    void update(float elapsedSeconds) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { letGo(); }
    void onTouchCancelled(const Touch&) override { letGo(); }

private:
    void letGo();
    void showPressed(bool pressed);

    /// The finger, held within reach; the centre when there is none.
    Vec2 current_;
    Node* idle_ = nullptr;
    Node* pressed_ = nullptr;
    Node* pressedKnob_ = nullptr;
    std::array<Node*, 8> arrows_{};
};

}  // namespace kx
