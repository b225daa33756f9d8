/*
 * Holds a world's entities from the entering to the leaving and advances them once a tick.
 * Additions wait in a pending list that is emptied at the start of a tick, so the list does not
 * grow while it is walked, and the dead are swept out after the walk. `setBackground` has to
 * succeed before `enterWorld`, which takes the scene's layers that ticks and camera sums read.
 * `leave` then lets go of both entities and layers.
 */
#include "world/battle/BaseGame.h"

#include <optional>

#include "core/app/KASound.h"
#include "core/app/TextureLoaderManager.h"
#include "data/WorldTables.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "world/battle/BattleManager.h"
#include "world/entity/PlayerEntity.h"
#include "world/render/BaseRender.h"
#include "world/view/BackgroundEntity.h"
#include "world/view/BackgroundLayer.h"
#include "world/view/RoleScenes.h"
#include "world/view/ViewLayers.h"

namespace kx {

float BaseGame::loadProgress() const {
    return TextureLoaderManager::sharedManager().loadProgress();
}

bool BaseGame::setBackground(int id) {
    bgId_ = id;
    backgroundDesc_ = BackgroundLib::getBgDesc(id);
    return backgroundDesc_ != nullptr;
}

void BaseGame::enterWorld() {
    frame_ = 0;
    gameLayer_ = scene()->gameLayer();
    background_ = BackgroundEntity::create();
    background_->initBg(bgId_);
}

void BaseGame::leave() {
    isShown_ = false;
    // Entities that were added but never ticked join first, so the loop below destroys them as
    // well.
    admitPending();
    for (BaseEntity* entity : entities_) entity->destroy();
    entities_.clear();
    players_.clear();
    localRole_ = nullptr;
    {
        // A battle's sheets stay for the next battle, within the cache's budget; the city's are wanted only after it.
        std::optional<TextureCache::Keeping> keeping;
        // Built inside the block, so it lasts through `unload` and ends at the closing brace.
        if (getBattleType() != BattleType::City) keeping.emplace();
        TextureLoaderManager::sharedManager().unload();
    }
    if (background_) background_->destroy();
    background_ = nullptr;
    gameLayer_ = nullptr;
}

void BaseGame::onShow() {
    // A missing background means that the world was not entered; `isShown_` then stays false.
    if (!background_) return;
    isShown_ = true;
    background_->onShow();
    if (!backgroundDesc_->bg_snd.empty()) KASound::playMusicSound(backgroundDesc_->bg_snd, true);
    for (BaseEntity* entity : entities_) entity->onShow();
}

void BaseGame::onHide() {
    if (!background_) return;
    isShown_ = false;
    background_->onHide();
    for (BaseEntity* entity : entities_) entity->onHide();
}

void BaseGame::onTick(float dt) {
    ++frame_;
    admitPending();
    tickEntities(dt);
    background_->onTick(dt);
}

void BaseGame::admitPending() {
    for (Ref<BaseEntity>& entity : pending_) {
        // The hero is looked up before the move, which leaves `entity` empty.
        if (PlayerEntity* player = asPlayer(entity)) players_.push_back(player);
        entities_.push_back(std::move(entity));
    }
    pending_.clear();
}

void BaseGame::tickEntities(float dt) {
    for (BaseEntity* entity : entities_) entity->onTick(dt);
    removeDead();
}

void BaseGame::removeDead() {
    bool anyRemoved = false;
    for (BaseEntity* entity : entities_) {
        if (entity->isAlive || entity == localRole_) continue;
        if (entity->getRoleType() == RoleType::Boss) {
            entity->render->onHide();  // Its body lies there, as last drawn, through the closing show.
            continue;
        }
        entity->destroy();
        anyRemoved = true;
    }
    if (!anyRemoved) return;
    const auto isDestroyed = [](const BaseEntity* entity) { return !entity->isAlive && !entity->desc; };
    // `players_` holds bare pointers, so it is filtered while `entities_` still keeps the objects
    // alive. A dead local role or boss that has kept its `desc` stays in both lists.
    std::erase_if(players_, isDestroyed);
    std::erase_if(entities_, isDestroyed);
}

bool BaseGame::hasEntityOf(Camp camp) const {
    const auto belongs = [camp](const BaseEntity* entity) { return entity->camp == camp; };
    // Pending ones count, so a camp is not taken for empty when its last member falls in the tick
    // that added another.
    return std::ranges::any_of(entities_, belongs) || std::ranges::any_of(pending_, belongs);
}

float BaseGame::getRightSide() const {
    return visibleSize().width;
}

float BaseGame::cameraLeft() const {
    // The layer slides left as the view goes right: a layer at x -300 puts the screen's left edge
    // at 300.
    return -gameLayer_->x();
}

float BaseGame::getApproximateX(float x) const {
    // With sides 1000 and 3000 and the camera still at 600, the lowest x is 600 + 200 = 800 and
    // the highest 3000 - 200 = 2800, so 700 becomes 800.
    const float lowest = std::min(getLeftSide(), cameraLeft()) + kEdgeMargin;
    const float highest = std::max(getRightSide(), cameraLeft()) - kEdgeMargin;
    return x < lowest ? lowest : std::min(x, highest);
}

float BaseGame::getApproximateY(float y) const {
    return std::min(std::max(y, backgroundDesc_->canWalkBottom), backgroundDesc_->canWalkTop);
}

BaseRoleScene* BaseGame::scene() {
    return BattleManager::sharedManager().getScene();
}

Node* BaseGame::roleLayer() const {
    return gameLayer_->roleLayer();
}

BackgroundLayer* BaseGame::backgroundLayer() const {
    return gameLayer_->backgroundLayer();
}

void BaseGame::addEffect(Node* effect, int z) {
    gameLayer_->addChild(effect, z);
}

}  // namespace kx
