/*
 * Draws a guide on top of the screen: an inverted clip shades everything outside a stencil shape,
 * and a spark, an arrow or a hand moves over it. Each public way of showing something starts from
 * clear(), so nothing from the step before stays on. pointAt() then cuts the hole, sends the spark
 * round it and sets the arrow, in that order, because the arrow's place is worked out from hole_.
 */
#include "ui/kit/guide/GuidePointer.h"

#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ShapeNode.h"
#include "engine/ui/ImageView.h"
#include "world/view/SceneActions.h"

namespace kx {
namespace {

constexpr Color kShade{0, 0, 0, 150};
constexpr int kPointerZ = 14;
constexpr int kCirclePoints = 200;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSparkSpeed = 250;  // points a second
constexpr float kFrameMargin = 3;
constexpr float kBob = 20;
constexpr float kArrowGap = 60;   // from the hole's edge to the arrow's middle
constexpr float kArrowHalf = 32;  // of the arrow's picture

Rect around(Vec2 centre, float radius) {
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

/// The first side of the hole on screen that hides the least; above when none is on screen.
sArrawPos arrowFor(const Rect& hole, Size screen, const GuidePointer::Room& hides) {
    // Above, left, below and right are tried in this order. For a hole at (100, 100) of 80 by 40
    // the arrow's middle is at (140, 200) above, or at (40, 120) on the left.
    const Vec2 middle = hole.centre();
    const sArrawPos sides[]{
        {{middle.x, hole.top() + kArrowGap}, ArrowDirection::Down},
        {{hole.x - kArrowGap, middle.y}, ArrowDirection::Right},
        {{middle.x, hole.y - kArrowGap}, ArrowDirection::Up},
        {{hole.right() + kArrowGap, middle.y}, ArrowDirection::Left},
    };
    const Rect view{{}, screen};
    const sArrawPos* best = nullptr;
    float bestHidden = 0;
    for (const sArrawPos& side : sides) {
        const Rect arrow = around(side.place, kArrowHalf);
        if (!view.contains(arrow.origin()) || !view.contains({arrow.right(), arrow.top()})) continue;
        // Without a callback each side counts as hiding nothing, so the first one wholly on screen
        // wins. With one, the strict comparison below leaves a tie to the earlier side.
        const float hidden = hides ? hides(arrow) : 0;
        if (!best || hidden < bestHidden) {
            best = &side;
            bestHidden = hidden;
        }
        if (hidden == 0) break;
    }
    return best ? *best : sides[0];
}

// Moves out and back in one second for ever, so the node always returns to `from`. A node that
// already bobs must be stopped first, which clear() does, or two movements would add up.
void bob(Node& node, Vec2 from, Vec2 by) {
    constexpr float kSeconds = 0.5f;
    node.setVisible(true);
    node.setPosition(from);
    node.run(act::forever(act::sequence({act::moveBy(kSeconds, by), act::moveBy(kSeconds, -by)})));
}

}  // namespace

// The inverted clip draws the shade wherever the stencil is not, so an empty stencil dims the
// whole screen.
bool GuidePointer::init() {
    stencil_ = ShapeNode::create();
    ClipNode* clip = addChild(ClipNode::create(stencil_));
    clip->setInverted(true);
    clip->addChild(ColorLayer::create(kShade));
    shade_ = clip;
    spark_ = addChild(ParticleSystem::create("pics/particle/yindao1.plist"));
    arrow_ = addChild(ui::ImageView::create("xinshouyindao-tb001.png"), kPointerZ);
    hand_ = addChild(ui::ImageView::create("shou-tb001.png"), kPointerZ);
    // One missing part fails the whole layer, which lets the other methods use these pointers
    // unchecked.
    if (!spark_ || !arrow_ || !hand_) return false;
    arrow_->setName("guideArrow");
    hand_->setName("guideHand");
    clear();
    return true;
}

// Forgetting control_ matters as much as hiding the parts: otherwise pointAt() would take the same
// control for one already shown and draw nothing.
void GuidePointer::clear() {
    control_ = hole_ = {};
    stencil_->clear();
    for (const auto& part : children()) {
        part->setVisible(false);
        part->stopAllActions();
    }
}

void GuidePointer::dimAll() {
    clear();
    shade_->setVisible(true);
}

void GuidePointer::showArrow(const sArrawPos& arrow) {
    clear();
    SetArrawPosDirect(arrow);
}

void GuidePointer::showHand(Vec2 place) {
    clear();
    bob(*hand_, place, {-kBob, kBob});
}

// NewguideLayer calls this from its update, so an unchanged rectangle returns before the
// animations are restarted. The radius is not compared: a new one for the same control takes
// effect only after clear().
void GuidePointer::pointAt(const Rect& control, float radius, const Room& hides) {
    if (control == control_) return;
    dimAll();
    control_ = control;
    if (radius > 0) {
        SetClipRotation(control.centre(), radius);
    } else {
        SetRectWidthAndHeight(control);
    }
    SetArrawPosDirect(arrowFor(hole_, size(), hides));
}

// Cuts a polygon of 200 points that passes for a circle. The lap's time follows from its length: a
// radius of 37 gives about 232 points, or 0.93 seconds at kSparkSpeed.
void GuidePointer::SetClipRotation(Vec2 centre, float radius) {
    std::array<Vec2, kCirclePoints> rim;
    for (int i = 0; i < kCirclePoints; ++i) {
        const float angle = kFullTurn * static_cast<float>(i) / kCirclePoints;
        rim[i] = centre + Vec2{radius * std::cos(angle), radius * std::sin(angle)};
    }
    stencil_->addPolygon(rim, kWhite);
    hole_ = around(centre, radius);
    runSpark(centre + Vec2{radius, 0}, CircleAction::create(kFullTurn * radius / kSparkSpeed, centre, radius));
}

// The visible frame is 3 points wider on each side than hole_, so the margin is bright but lets no
// touch through. The spark goes left, up, right and down from the lower right corner.
void GuidePointer::SetRectWidthAndHeight(const Rect& control) {
    const Rect frame{control.x - kFrameMargin, control.y - kFrameMargin, control.width + 2 * kFrameMargin,
                     control.height + 2 * kFrameMargin};
    stencil_->addRect(frame, kWhite);
    hole_ = control;
    // One of x and y is 0 on each side, so the absolute sum is the side's length: 100 points take
    // 0.4 seconds.
    const auto side = [](float x, float y) { return act::moveBy(std::abs(x + y) / kSparkSpeed, {x, y}); };
    runSpark({frame.right(), frame.y}, act::sequence({side(-frame.width, 0), side(0, frame.height),
                                                      side(frame.width, 0), side(0, -frame.height)}));
}

// The lap is repeated without setting the position again, so it must end where it began.
void GuidePointer::runSpark(Vec2 start, Action* lap) {
    spark_->setVisible(true);
    spark_->setPosition(start);
    spark_->restart();
    spark_->run(act::forever(lap));
}

// The poses are indexed by direction minus one and must keep the order of ArrowDirection. The
// arrow bobs towards the hole: of the 60 points from edge to middle, 32 are picture and 20 are
// bob, which leaves 8.
void GuidePointer::SetArrawPosDirect(const sArrawPos& arrow) {
    struct Pose {
        float degrees;
        Vec2 bob;
    };
    constexpr Pose kPoses[]{{90, {0, -kBob}}, {0, {kBob, 0}}, {-90, {0, kBob}}, {180, {-kBob, 0}}};
    const Pose& pose = kPoses[static_cast<int>(arrow.direction) - 1];
    arrow_->setRotation(pose.degrees);
    bob(*arrow_, arrow.place, pose.bob);
}

}  // namespace kx
