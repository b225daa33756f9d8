/*
 * Scrolls the game layer after the local role and shifts the background strips at speeds of their
 * own to give depth. sceneAdjust follows in limited steps and sceneJustAtOnce jumps; both work out
 * a left edge in world coordinates and hand it to scrollTo, which moves the layer and strips
 * together. initBg has to find the game layer first, and without it, or without a living local
 * role, neither scrolls.
 */
#include "world/view/BackgroundEntity.h"

#include "data/WorldTables.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "world/battle/BaseGame.h"
#include "world/view/BackgroundLayer.h"
#include "world/view/RoleScenes.h"
#include "world/view/ViewLayers.h"

namespace kx {
namespace {

// A list shorter than the pictures counts as 0 from there on.
float valueAt(const std::vector<float>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

// The layer moves opposite to the camera, so its negated x is the view's left edge. The world must
// have a local role.
CameraView viewOf(const BaseGame& world, const XMoveLayer& gameLayer) {
    return {-gameLayer.x(), visibleSize().width, world.getLeftSide(), world.getRightSide(), world.localRole()->x};
}

BaseGame* worldWithLivingRole() {
    BaseGame* world = currentWorld();
    return world && world->localRole() && world->localRole()->isAlive ? world : nullptr;
}

}  // namespace

bool BackgroundRender::initBgRender(std::string_view path, float speedFactor) {
    SpriteFrame* picture = SpriteFrame::ofFile(path);
    if (!picture) return false;
    tileWidth_ = picture->size().width;
    speedFactor_ = speedFactor;
    // One more than covers the screen, for the one that is sliding out.
    const int tiles = static_cast<int>(std::ceil(visibleSize().width / tileWidth_)) + 2;
    for (int i = 0; i < tiles; ++i) addChild(Sprite::create(picture))->setAnchor(kBottomLeft);
    update(0);
    return true;
}

void BackgroundRender::onShow() {
    scheduleUpdate(kAfterTheWorldTicks);
}

void BackgroundRender::follow(float gameLayerX) {
    gameLayerX_ = gameLayerX;
    // Takes back part of the layer's movement. With the layer at -500, a factor of 1 leaves the
    // strip at 0, moving fully with the world; 0.2 puts it at 400, so it slides only 100 across
    // the screen.
    setX(-gameLayerX * (1 - speedFactor_));
}

void BackgroundRender::update(float) {
    // Starts at the last tile boundary before the view's left edge. With tiles 500 wide and a
    // scroll of 1200, ceil(2.4) - 1 = 2 puts the first at 1000, 200 off screen. A scroll of
    // exactly 1000 starts at 500, a whole tile out.
    float x = (std::ceil(-gameLayerX_ * speedFactor_ / tileWidth_) - 1) * tileWidth_;
    for (const auto& tile : children()) tile->setX(std::exchange(x, x + tileWidth_));
}

float centredLeftEdge(const CameraView& view) {
    const float half = view.width / 2;
    // Between sides 0 and 3000 with a view 1280 wide, a role at 300 gives 0, at 1500 gives 860 and
    // at 2800 gives 1720.
    if (view.roleX < view.leftSide + half) return view.leftSide;
    return view.roleX > view.rightSide - half ? view.rightSide - view.width : view.roleX - half;
}

float followingLeftEdge(const CameraView& view) {
    constexpr float kLongestStep = 15;
    const float wanted = centredLeftEdge(view);
    if (std::abs(wanted - view.left) <= kLongestStep) return wanted;
    const float stepped = view.left + std::copysign(kLongestStep, wanted - view.left);
    // Keeping the role kEdgeMargin inside both edges outranks the step limit, so the view may move
    // more than 15 at once for a fast role.
    if (view.roleX - stepped < kEdgeMargin) return view.roleX - kEdgeMargin;
    return std::max(stepped, view.roleX + kEdgeMargin - view.width);
}

void BackgroundEntity::initBg(int bgId) {
    description_ = BackgroundLib::getBgDesc(bgId);
    gameLayer_ = BaseGame::scene() ? BaseGame::scene()->gameLayer() : nullptr;
    if (!description_ || !gameLayer_) return;
    // Walks from the last picture to the first. Testing before the decrement stops the unsigned
    // index at 0 and skips an empty list.
    for (size_t i = description_->pic.size(); i-- > 0;) {
        BackgroundRender* strip = BackgroundRender::create();
        if (!strip->initBgRender("pics/bg/" + description_->pic[i], valueAt(description_->velocity, i))) continue;
        strips_.emplace_back(gameLayer_->backgroundLayer()->addChildAt(strip, {0, valueAt(description_->offsetY, i)}));
    }
}

void BackgroundEntity::sceneAdjust() {
    const BaseGame* world = worldWithLivingRole();
    if (!world || !gameLayer_) return;
    const CameraView view = viewOf(*world, *gameLayer_);
    const RoleEntity& role = *world->localRole();
    // While the view is still left of the world's side, it advances at the role's own speed,
    // unless the role is busy.
    const bool walksOn = view.left < view.leftSide && !role.isBusy;
    scrollTo(walksOn ? view.left + role.moveSpeed().x : followingLeftEdge(view));
}

void BackgroundEntity::sceneJustAtOnce() {
    const BaseGame* world = worldWithLivingRole();
    if (world && gameLayer_) scrollTo(centredLeftEdge(viewOf(*world, *gameLayer_)));
}

void BackgroundEntity::scrollTo(float leftEdge) {
    gameLayer_->setX(-leftEdge);
    for (const auto& strip : strips_) strip->follow(-leftEdge);
}

void BackgroundEntity::onShow() {
    for (const auto& strip : strips_) {
        strip->onShow();
        // Lays the tiles out now, as the scheduled update comes later.
        strip->update(0);
    }
}

void BackgroundEntity::onHide() {
    for (const auto& strip : strips_) strip->onHide();
}

void BackgroundEntity::destroy() {
    for (const auto& strip : std::exchange(strips_, {})) strip->destroy();
    // Later scroll calls then do nothing.
    gameLayer_ = nullptr;
}

}  // namespace kx
