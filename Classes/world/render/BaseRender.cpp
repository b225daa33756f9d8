/*
 * Steps an entity's animation by ticks and draws the result by frames. A tick picks the animation
 * when the state has changed, advances it unless a hit stop holds it, reports its end to the
 * entity through removeCmdRefuse, plays sounds and places the entity. Drawing reads the current
 * frame, flyHeight and faceLeft left by the last step. initRender must supply the entity before
 * either runs.
 */
#include "world/render/BaseRender.h"

#include "data/RoleTables.h"
#include "data/SoundEventLib.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/TextLabel.h"
#include "world/battle/BaseGame.h"
#include "world/combat/Buff.h"
#include "world/combat/FighterInfo.h"
#include "world/entity/PlayerEntity.h"
#include "world/render/FilterSprite.h"
#include "world/view/BackgroundLayer.h"

namespace kx {
namespace {

constexpr int kShadowDepth = 5;
constexpr int kBackDepth = 10;
constexpr int kBodyDepth = 20;
constexpr int kFrontDepth = 30;
constexpr int kNamePlateDepth = 100;
constexpr Color kNameOutline = Color::hex(0x120f26);
/// The pictures in front and behind are stored at half size.
constexpr float kEffectScale = 2;
constexpr float kBossScale = 1.2f;
constexpr float kOffScreenMargin = 500;

}  // namespace

BaseRender::BaseRender(Node* parent, int z) : isInWorld_(!parent) {
    back_ = addChild(Sprite::create(), kBackDepth);
    body = addChild(FilterSprite::create(), kBodyDepth);
    front_ = addChild(Sprite::create(), kFrontDepth);
    back_->setScale(kEffectScale);
    front_->setScale(kEffectScale);
    // Stays hidden until updateRender has a frame to show.
    setVisible(false);
    (parent ? parent : currentWorld()->roleLayer())->addChild(this, z);
}

void BaseRender::initRender(BaseEntity* drawn) {
    entity = drawn;
    if (entity->getRoleType() == RoleType::Boss) setScale(kBossScale);
}

// Without animate_ the rectangles come back empty before the entity is touched.
void BaseRender::destroy() {
    removeFromParent();
    entity = nullptr;
    animate_ = nullptr;
}

Buff* BaseRender::buff() const {
    const RoleEntity* role = asRole(entity);
    return role ? role->buff.get() : nullptr;
}

// --- The step.

void BaseRender::updateAnime() {
    flyHeight = entity->z;
    faceLeft = entity->isFaceLeft;
    if (entity->state != shownState_ || isAnimDirty_) selectAnimation();

    // Positive values count down and hold the animation while above 1: 3 holds two ticks, then 1
    // lets it run. A negative value lets this tick run and then flips, so -3 gives one free tick
    // before the same hold.
    int& hitStop = entity->hitRecover;
    const bool isHeld = hitStop > 1;
    hitStop = hitStop > 0 ? hitStop - 1 : -hitStop;
    if (animate_ && !isHeld) advance();

    // A state without an animation ends at once, so that the entity is not stuck in it.
    if (!animate_ || (frameIndex_ + 1 == animate_->frames.size() && frameTick_ == currentFrame()->last - 1))
        endAnimation();
    // The end just reported may have changed the entity's state, but source_ and sourceState_
    // still name the animation that played, so its last tick keeps its own sounds.
    if (animate_ && !isHeld) playSoundEvents();

    // Traps keep the exact spot they were placed on; the others go through their own limits.
    if (entity->getRoleType() != RoleType::Trap)
        entity->setPosition({entity->getApproximateX(entity->x), entity->getApproximateY(entity->y)});
    setPosition(entity->position());
}

void BaseRender::selectAnimation() {
    endTransformation();  // Death or a pull may have cut it short.
    source_ = entity->desc;
    sourceState_ = shownState_ = entity->state;
    int variant = entity->animVariant;
    // During a rage transformation the frames come from the other role's description, with the
    // fighter's rageState in place of the entity's state.
    if (shownState_ == RoleState::Transforming && entity->transformDesc) {
        source_ = entity->transformDesc;
        sourceState_ = asPlayer(entity)->fighter->rageState;
        variant = 0;
        isTransforming_ = true;
        source_->load(kDetailFull, true);
        source_->finishLoading();
    }
    animate_ = source_->getAnimate(sourceState_, variant);
    // currentFrame indexes the list and advance divides by its size, so an empty list must count
    // as no animation.
    if (animate_ && animate_->frames.empty()) animate_ = nullptr;
    frameIndex_ = 0;
    // The advance that follows in the same step brings this to 0 and animTicks_ to 1. Under a hit
    // stop both wait, and so do the sounds.
    frameTick_ = -1;
    animTicks_ = 0;
    isAnimDirty_ = false;
    if (animate_) {
        // advance moves the entity only on entering a later frame, so the first frame's move is
        // applied here.
        applyRootMotion();
    } else {
        logLine("%s %d no resource", source_->keyName.c_str(), sourceState_);
    }
}

void BaseRender::advance() {
    ++animTicks_;
    // A frame with last 3 stays for ticks 0, 1 and 2.
    if (++frameTick_ < currentFrame()->last) return;
    frameTick_ = 0;

    // For a pulled role with 8 frames, count / 2 is 4, so it stops at index 3.
    const size_t count = animate_->frames.size();
    // The frozen keep their pose, and the stunned stop short of recovering.
    if (const Buff* status = buff();
        status && (status->isFrozen() || (status->isPulled() && frameIndex_ + 1 >= count / 2)))
        return;
    frameIndex_ = (frameIndex_ + 1) % count;
    // Starting again at 1 lets the sound events repeat with each round.
    if (frameIndex_ == 0) animTicks_ = 1;
    // A single-frame animation would otherwise push the entity again on every round.
    if (count > 1) applyRootMotion();
}

// The move belongs to entering a frame, not to each tick of it. An entity without a buff is never
// confined.
void BaseRender::applyRootMotion() {
    if (const Buff* status = buff(); !status || !status->isConfined())
        entity->x += entity->facing() * currentFrame()->move.x;
}

void BaseRender::endAnimation() {
    // Cleared before removeCmdRefuse, so that what the entity starts there does not lose its
    // flags.
    entity->superArmor = false;
    endTransformation();
    if (std::exchange(entity->isBlackScreen, false)) currentWorld()->backgroundLayer()->bossSkillBlackScreenFinish();
    entity->removeCmdRefuse(false);
}

void BaseRender::endTransformation() {
    // Both a normal end and a newly selected animation come here; the exchange lets the first one
    // through.
    if (!std::exchange(isTransforming_, false)) return;
    buff()->setCanBeDrawnIn(true);
    currentWorld()->backgroundLayer()->bossMorphFinish(asRole(entity)->isLocal);
}

void BaseRender::playSoundEvents() const {
    SoundEventLib::playSoundEvent(source_->keyName, sourceState_, animTicks_);
    if (source_ == entity->transformDesc && animTicks_ == 1) entity->transformDesc->playBossDialogue();
}

bool BaseRender::isAtAnimationStart() const {
    return frameIndex_ == 0 && frameTick_ == 0 && entity->hitRecover == 0;
}

Rect BaseRender::placed(Rect AnimateFrame::*box) const {
    if (!animate_) return {};
    const Rect& local = currentFrame()->*box;
    // Facing left mirrors the box about the entity: x 10 and width 30 cover -40 to -10 instead of
    // 10 to 40.
    return {entity->x + (faceLeft ? -local.right() : local.x), entity->z + local.y, local.width, local.height};
}

Vec2 BaseRender::offsetOf(Vec2 AnimateFrame::*point) const {
    const Vec2 local = animate_ ? currentFrame()->*point : Vec2{};
    return {faceLeft ? -local.x : local.x, local.y + flyHeight};
}

// --- The drawing.

void BaseRender::onFrame(float dt) {
    if (isInWorld_ && zOrder() != entity->getDepth()) setZOrder(entity->getDepth());
    updateRender();
    if (Buff* status = buff()) status->onFrame(dt);
}

void BaseRender::updateRender() {
    // Runs ahead of the frame check, so shadows and plates are added even in a state without
    // animation.
    if (std::exchange(isFirstUpdate_, false)) firstUpdate();
    const AnimateFrame* frame = currentFrame();
    if (!frame) return;
    setVisible(isInCurScreen());
    if (!isVisible()) return;

    // Pictures change only with the frame, while positions are set on every drawing, since height
    // and facing can change within one. Off screen this is not reached, so the figure catches up
    // on its return.
    if (std::exchange(drawnFrame_, frame) != frame) {
        showPart(*body, frame->spriteId);
        showPart(*front_, frame->effectId);
        showPart(*back_, frame->effectBId);
    }
    const auto place = [this](Sprite& part, Vec2 AnimateFrame::*point) {
        part.setFlippedX(faceLeft);
        part.setPosition(offsetOf(point));
    };
    place(*body, &AnimateFrame::spritePos);
    place(*front_, &AnimateFrame::effectPos);
    place(*back_, &AnimateFrame::effectBPos);
}

void BaseRender::showPart(Sprite& part, const std::string& frameName) {
    SpriteFrame* picture = frameName.empty() ? nullptr : FrameCache::instance().find(frameName);
    part.setVisible(picture != nullptr);
    if (picture) part.setFrame(picture);
}

bool BaseRender::isInCurScreen() const {
    if (!isInWorld_) return true;
    const float onScreenX = entity->x - currentWorld()->cameraLeft();
    // With the camera at 2000 and a view 1000 wide, x from 1500 to 3500 counts as on screen, so
    // wide figures do not vanish at the edge.
    return onScreenX >= -kOffScreenMargin && onScreenX <= visibleSize().width + kOffScreenMargin;
}

Sprite* BaseRender::getBodySprite() const {
    return body;
}

float BaseRender::getRoleRenderHeight() const {
    return body->bounds().top();
}

float BaseRender::getRoleRenderFlyHeight() const {
    return body->bounds().y;
}

bool BaseRender::isOnBody(const Touch& touch) const {
    return isVisible() && body->containsWorldPoint(touch.location);
}

void BaseRender::addShadow(Node* ring) {
    addChild(ring ? ring : Sprite::fromSheet("shadow.png"), kShadowDepth);
}

Node* BaseRender::addNamePlate(const std::string& text, float fontSize, Color color) {
    Node* plate = addChild(Node::create(), kNamePlateDepth);
    plate->setName(std::string(kNamePlateName));
    plate->addChild(Sprite::fromSheet("name-dt.png"));
    plate->addChild(TextLabel::create(text, fontSize, color), 1, kNameTag)->setOutline(kNameOutline);
    return plate;
}

}  // namespace kx
