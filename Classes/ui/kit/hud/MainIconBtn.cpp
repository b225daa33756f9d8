/*
 * Draws a module's icon as a button with a pulsing red dot and a circling sparkle. SetInfor()
 * takes the picture from the icon table and sizes and anchors the rest by it; the sparkle is
 * rebuilt whenever "MainEffectRefresh" is posted.
 */
#include "ui/kit/hud/MainIconBtn.h"

#include <numbers>

#include "data/TaskTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "world/view/SceneActions.h"

namespace kx {

bool MainIconBtn::init() {
    button_ = addChild(ui::Button::create());
    button_->setName("MainIconBtn");
    redDot_ = addChild(ui::ImageView::create("zhucheng-tb001.png"), 3);
    redDot_->setName("redDot");
    ShowTip(false);
    observe("MainEffectRefresh", [this] { setEffect(); });
    return true;
}

void MainIconBtn::SetInfor(int module, bool centred, int variant, bool withEffect) {
    module_ = module;
    setName("icon:" + std::to_string(module));
    const MainIconDesc* row = MainIconLib::GetMainIconDescByModularID(module);
    if (!row) return;

    const std::string stem = variant == 0 ? row->icon : row->icon + std::to_string(variant);
    button_->setPictures(stem + ".png", stem + "-p.png");
    // Kept without the variant, so that red dots, which are looked up by this name, still find the
    // icon.
    setBtnName(row->icon);
    setSize(button_->size());
    setAnchor(centred ? Vec2{0.5f, 0.5f} : kBottomLeft);
    button_->setAnchor(anchor());
    // Measured from the anchor, this is 15 in from the top right corner, whether centred or not.
    redDot_->setPosition(size().at(Vec2{1, 1} - anchor()) - Vec2{15, 15});
    if (withEffect) setEffect();
}

void MainIconBtn::setEffect() {
    if (sparkle_) std::exchange(sparkle_, nullptr)->removeFromParent();
    const MainIconDesc* row = MainIconLib::GetMainIconDescByModularID(module_);
    if (!row || row->effect == 0) return;

    const float radius = button_->width() / 2;
    // The circle touches the button's top: at 80 by 100 its centre is 40 across and 60 up, before
    // the anchor is taken off.
    const Vec2 centre = Vec2{radius, height() - radius} - size().at(anchor());
    sparkle_ = addChildAt(ParticleSystem::create("pics/particle/xuanzhong.plist"), centre, 2050);
    if (!sparkle_) return;
    sparkle_->run(act::forever(CircleAction::create(radius * 3 * std::numbers::pi_v<float> / 250, centre, radius)));
}

void MainIconBtn::ShowTip(bool on) {
    redDot_->setVisible(on);
    redDot_->stopAllActions();
    redDot_->setScale(0);
    unscheduleAll();
    if (!on) return;
    // The dot was just scaled to 0, so without this first bounce it would stay unseen until the
    // timer fires two seconds later.
    BoundTip();
    schedule("bounce", 2, [this] { BoundTip(); });
}

void MainIconBtn::BoundTip() {
    redDot_->run(act::sequence(
        {act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 0.9f), act::scaleTo(0.1f, 1), act::scaleTo(0.1f, 0.9f)}));
}

}  // namespace kx
