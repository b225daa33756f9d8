/*
 * Stacks the background, the roles and a red overlay in the scrolling layer, and moves the overlay
 * against the scroll so that it stays over the screen.
 */
#include "world/view/ViewLayers.h"

#include "engine/scene/Director.h"
#include "world/view/BackgroundLayer.h"

namespace kx {
namespace {

constexpr int kOverlayZ = 3000;
constexpr int kOverlayPeak = 40;
constexpr Vec2 kVeilMargin{0.2f, 0.1f};  // Of the screen, on each side.

}  // namespace

bool XMoveLayer::init() {
    background_ = addChild(BackgroundLayer::create());
    roles_ = addChild(BattleRoleLayer::create());
    overlay_ = addChild(ScreenVeil::create({255, 0, 0, 0}), kOverlayZ);
    scheduleUpdate(kAfterTheWorldTicks);
    return true;
}

void XMoveLayer::update(float) {
    overlay_->follow(x());
}

void XMoveLayer::beganLgColor() {
    // The opacity itself tells when to turn: from 0, 20 calls bring it to 40 and 40 more bring it
    // back. In between, the last step is kept.
    const int level = overlay_->opacity();
    if (level >= kOverlayPeak) {
        overlayStep_ = -1;
    } else if (level < 1) {
        overlayStep_ = 2;
    }
    overlay_->setOpacity(static_cast<uint8_t>(level + overlayStep_));
}

ScreenVeil::ScreenVeil(Color color) : ColorLayer(color) {
    const Vec2 extent = visibleSize().at(Vec2{1, 1} + kVeilMargin * 2);
    setSize({extent.x, extent.y});
    follow(0);
}

Vec2 ScreenVeil::screenPoint(Vec2 shares) {
    return visibleSize().at(shares + kVeilMargin);
}

void ScreenVeil::follow(float gameLayerX) {
    // On a 960 x 640 screen with the game layer at -300, the veil goes to (108, -64), which is 192
    // left of the screen's corner and 64 below it.
    setPosition(Vec2{-gameLayerX, 0} - visibleSize().at(kVeilMargin));
}

}  // namespace kx
