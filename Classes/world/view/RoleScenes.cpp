/*
 * Builds the layers around the current world and turns uneven frame times into its ticks. Updates
 * start once the scene has been entered and end when leaving begins, and the world is told both
 * times. In between, frame time gathers in an accumulator, which pays for one tick per full step
 * unless a game is waiting to be entered. A battle must be in place before its layers are built,
 * as it is handed its controls and HUD.
 */
#include "world/view/RoleScenes.h"

#include "data/SkillTables.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "ui/kit/hud/MainLayer.h"
#include "ui/missions/fight/FightLayer.h"
#include "world/battle/BaseBattle.h"
#include "world/battle/BattleManager.h"
#include "world/control/BattleControlLayer.h"
#include "world/control/ControlLayer.h"
#include "world/render/NamePlates.h"
#include "world/view/EffectManager.h"
#include "world/view/SceneActions.h"
#include "world/view/SceneEffectLayer.h"
#include "world/view/ViewLayers.h"

namespace kx {

XMoveLayer* BaseRoleScene::gameLayer() const {
    return view_ ? view_->gameLayer() : nullptr;
}

RoleLayer* BaseRoleScene::roleLayer() const {
    return view_ ? view_->gameLayer()->roleLayer() : nullptr;
}

BackgroundLayer* BaseRoleScene::backgroundLayer() const {
    return view_ ? view_->gameLayer()->backgroundLayer() : nullptr;
}

void BaseRoleScene::addViewLayer(YMoveLayer* view) {
    view_ = addChild(view);
    addChild(NamePlateKeeper::create(*view));
}

void BaseRoleScene::addSceneEffect() {
    addChild(SceneEffectLayer::create())->setInfo(currentWorld() ? currentWorld()->bgId() : 0);
}

void BaseRoleScene::addControlLayer(ControlLayer* controls) {
    controls_ = addChild(controls);
}

void BaseRoleScene::stop() {
    unscheduleUpdate();
    // This pointer does not own its layer, so it must be cleared along with the children. Time
    // left in the accumulator would give the next world extra ticks.
    controls_ = nullptr;
    view_ = nullptr;
    accumulator_ = 0;
    removeAllChildren();
}

void BaseRoleScene::onEnterFinished() {
    Scene::onEnterFinished();
    scheduleUpdate();
    // Whatever the scenes before played has gone by now. Its effects' sheets go with the purge at the end of this
    // frame, not at the next change of scene: the login's spotlight alone is 7 MB.
    EffectManager::getInstance().releaseUnusedTexture();
    if (BaseGame* world = currentWorld()) world->onShow();
}

void BaseRoleScene::onExitStarted() {
    Scene::onExitStarted();
    unscheduleUpdate();
    Director::instance().purgeCaches();
    if (BaseGame* world = currentWorld()) world->onHide();
}

void BaseRoleScene::update(float elapsedSeconds) {
    // Also keeps the division below from meeting zero.
    if (speed_ == 0) return;
    accumulator_ += elapsedSeconds;
    // At speed 0.5 the step is about 0.067 s, so the world ticks half as often. It is worked out
    // once a frame: a tick that sets another speed above 0 changes the step from the next frame
    // on.
    const float step = kWorldStepSeconds / speed_;
    BattleManager& manager = BattleManager::sharedManager();
    if (manager.hasPendingGame()) return manager.realEnterGame();

    // A tick may pause the world or leave it, and then the frame's remaining steps must not run.
    while (accumulator_ >= step && speed_ != 0 && manager.getScene() == this) {
        // A frame of 0.05 s at normal speed pays for one tick and leaves about 0.017 s for the
        // next frame.
        accumulator_ -= step;
        // The extra reference keeps the world alive until its tick returns, even if the tick makes
        // the manager let go of it.
        Ref<BaseGame>(manager.getGame())->onTick(step);
    }
}

void CityScene::initLayer() {
    FrameCache::instance().addSheet("pics/UITexture/city_texture.plist");
    addViewLayer(CityViewLayer::create());
    addSceneEffect();
    addControlLayer(CityControlLayer::create());
    addChild(MainLayer::create());
}

void BattleScene::initLayer() {
    FrameCache::instance().addSheet("pics/UITexture/fight_texture.plist");
    addViewLayer(BattleViewLayer::create());
    addSceneEffect();
    // These controls go to the battle and not through addControlLayer, so controlLayer() stays
    // null here.
    currentBattle()->setControls(addChild(BattleControlLayer::create()));
    currentBattle()->setHud(addChild(FightLayer::create()));
}

void BattleScene::screenQuake(const SkillAddOn& quake) {
    // Shakes the view alone, so the controls and the HUD beside it hold still. A yb of 3.7 counts
    // as 3.
    if (viewLayer()) viewLayer()->run(ShakeAction::create(0.2f, 0.034f, std::trunc(quake.yb)));
}

}  // namespace kx
