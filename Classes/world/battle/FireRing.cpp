/*
 * Builds two rows of flames once and then runs a pillar of fire through its states. The pillar
 * loops its starting effect until the first onTick, settles into the idle flame, and bursts
 * whenever the tick counter runs out. The end of a burst leads back to idle through a callback.
 * Each change of state replaces the pillar's node, while the rows stay as they were built.
 */
#include "world/battle/FireRing.h"

#include "engine/base/VisualRandom.h"
#include "world/view/BackgroundLayer.h"
#include "world/view/EffectManager.h"
#include "world/view/ViewLayers.h"

namespace kx {
namespace {

constexpr int kPillarZ = 7;
constexpr int kBackRowZ = 8;
constexpr int kFrontRowZ = 2000;
constexpr float kBackRowLift = 50;
constexpr float kFlameScale = 2;
constexpr int kForEver = 0;

int ticksBetweenBursts() {
    return 100 + VisualRandom::below(400);
}

/// Each flame has a pace of its own, so that the row does not flicker as one.
EffectAnim* newFlame() {
    const auto framesPerSecond = static_cast<float>(25 + VisualRandom::below(15));
    return EffectManager::getInstance().getAnimEffect("scmoef1", kForEver, kFlameScale, 0, framesPerSecond);
}

Node* flameRow(float width, uint8_t opacity) {
    Node* row = Node::create();
    row->setCascadesOpacity(true);
    row->setOpacity(opacity);
    // Flames overlap by half their scaled width. With a box 50 wide, the step is 50 * 2 / 2 = 50,
    // and a row 400 wide gets one flame in the middle and four on each side. A step of zero would
    // loop without end, hence the test.
    const float step = row->addChild(newFlame())->boxSize().width * kFlameScale / 2;
    for (float x = step; step > 0 && x < width / 2 + step; x += step) {
        row->addChildAt(newFlame(), {-x, 0});
        row->addChildAt(newFlame(), {x, 0});
    }
    return row;
}

}  // namespace

FireRing::FireRing(XMoveLayer& world, float middleX, float width, float groundTop)
    : backdrop_(world.backgroundLayer()),
      pillarFoot_{middleX, groundTop + kBackRowLift},
      ticksToBurst_(ticksBetweenBursts()) {
    world.addChildAt(flameRow(width, 128), {middleX, 0}, kFrontRowZ);
    backdrop_->addChildAt(flameRow(width, 255), pillarFoot_, kBackRowZ);
    showPillar(Pillar::Starting, "scmoef2_1");
}

FireRing::~FireRing() {
    pillar_->removeFromParent();  // Its callback points here.
}

void FireRing::onTick() {
    if (state_ == Pillar::Starting) return toTemsBlastHandle();
    // The counter runs only while the pillar is idle, so the wait starts after a burst has ended.
    if (state_ != Pillar::Idle || --ticksToBurst_ > 0) return;
    ticksToBurst_ = ticksBetweenBursts();
    showPillar(Pillar::Bursting, "scmoef2_3");
    pillar_->setCallBack([this] { toTemsBlastHandle(); });
}

void FireRing::showPillar(Pillar state, std::string_view effect) {
    if (pillar_) pillar_->removeFromParent();
    state_ = state;
    // A burst plays once, so that its end can call back; the other two effects loop until they are
    // replaced.
    const int loops = state == Pillar::Bursting ? 1 : kForEver;
    pillar_ = backdrop_->addChildAt(EffectManager::getInstance().getAnimEffect(effect, loops), pillarFoot_, kPillarZ);
}

}  // namespace kx
