// What a guide draws: the dimmed screen with its one hole, the spark that runs round the hole, an arrow and a hand.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace kx {

class ParticleSystem;
class ShapeNode;

/// The way the arrow points.
enum class ArrowDirection { Down = 1, Right, Up, Left };

struct sArrawPos {
    Vec2 place;
    ArrowDirection direction = ArrowDirection::Down;
};

class GuidePointer : public Layer {
public:
    static GuidePointer* create() { return make<GuidePointer>(); }
    bool init() override;

    /// How much the arrow would hide there, in this layer's space: 0 for nothing.
    using Room = std::function<float(const Rect& arrow)>;

    /// Opens the hole on a control, with the arrow beside it: above, left, below or right, the first side on screen
    /// that hides the least. A radius of 0 frames the control. Cheap to repeat.
    void pointAt(const Rect& control, float radius, const Room& hides = {});
    /// Where touches pass; empty when there is no hole.
    const Rect& hole() const { return hole_; }

    /// Each of these takes away whatever else is shown.
    void clear();
    void dimAll();
    void showArrow(const sArrawPos& arrow);
    void showHand(Vec2 place);

private:
    void SetClipRotation(Vec2 centre, float radius);
    void SetRectWidthAndHeight(const Rect& control);
    void SetArrawPosDirect(const sArrawPos& arrow);
    void runSpark(Vec2 start, Action* lap);

    Node* shade_ = nullptr;
    ShapeNode* stencil_ = nullptr;
    Node* arrow_ = nullptr;
    Node* hand_ = nullptr;
    ParticleSystem* spark_ = nullptr;
    Rect control_;
    Rect hole_;
};

}  // namespace kx
