/*
 * Carries a drop from its launch to the moment it is taken. The constructor draws the launch
 * speeds and puts the picture on the role layer; after that onTick drives it, first through fly()
 * until it lands, then by testing whether the local player stands on it. pickUp() ends it and can
 * also be called from outside at any point of the flight. The state decides which of these steps a
 * tick takes.
 */
#include "world/battle/Drop.h"

#include <numbers>

#include "core/app/KASound.h"
#include "core/util/RandomManager.h"
#include "data/SysConfig.h"
#include "world/battle/BaseBattle.h"
#include "world/combat/BattleEffects.h"
#include "world/entity/PlayerEntity.h"
#include "world/render/BaseRender.h"

namespace kx {
namespace {

/// By `DropKind`.
constexpr const char* kPictures[] = {"diaoluo_tb006.png", "diaoluo_tb007.png", "diaoluo_tb005.png", "diaoluo_tb001.png",
                                     "diaoluo_tb002.png"};

constexpr int kFlattestAngle = 80;
constexpr int kUpright = 90;
constexpr double kLaunchSpeed = 80;
constexpr float kGravity = 9.8f;
constexpr int kGroundScatter = 20;
constexpr float kSmallestShadow = 0.5f;
constexpr float kHeightOfSmallestShadow = 320;

}  // namespace

Drop::Drop(Loot loot, const RoleEntity& source, bool onGround)
    : loot_(loot), state_(onGround ? State::OnGround : State::Flying), origin_(source.position()) {
    // Speeds are whole units per tick. At 80 degrees, 80 * sin gives 78 up and 80 * cos gives 13
    // sideways, so the arc is steep and drifts little.
    RandomManager& random = *RandomManager::getInstance();
    const double angle = random.getRandomInt(kFlattestAngle, kUpright) * std::numbers::pi / 180;
    speedUp_ = static_cast<int>(std::sin(angle) * kLaunchSpeed);
    speedX_ = static_cast<int>(std::cos(angle) * kLaunchSpeed) * (random.getRandomInt(0, 2) == 0 ? 1 : -1);
    groundOffset_ = static_cast<float>(random.getRandomInt(-kGroundScatter, kGroundScatter));
    // A drop that starts on the ground keeps a zero offset and lies exactly at the source's
    // position.
    if (!onGround) offset_ = source.render->bodyOffset() + Vec2{0, groundOffset_};
    position_ = origin_ + offset_;

    sprite_ = make<Sprite>(SpriteFrame::named(kPictures[static_cast<size_t>(loot.kind)]));
    sprite_->setAnchor({0.5f, 0});
    shadow_ = sprite_->addChildAt(make<Sprite>(SpriteFrame::named("touying_tb001.png")), {sprite_->width() / 2, 0}, -1);
    currentWorld()->roleLayer()->addChildAt(sprite_.get(), position_, depthOfRow(position_.y));
}

void Drop::onTick(float) {
    if (state_ == State::Collected) return;
    sprite_->setZOrder(depthOfRow(position_.y));
    if (state_ == State::Flying) {
        fly();
    } else if (getRectWithMyRole()) {
        pickUp();
    }
}

bool Drop::getRectWithMyRole() const {
    const Vec2 apart = currentWorld()->localRole()->position() - position_;
    return std::abs(apart.x) < sprite_->width() / 2 && std::abs(apart.y) < sprite_->height() / 2;
}

// Draws the current offset first and moves it afterwards, so the landing test sees the offset that
// the last tick computed. On landing the height is set to the ground's, since a whole step usually
// overshoots it.
void Drop::fly() {
    BaseGame& world = *currentWorld();
    groundOffset_ = world.getApproximateY(origin_.y + groundOffset_) - origin_.y;
    if (offset_.y <= groundOffset_) {
        offset_.y = groundOffset_;
        state_ = State::OnGround;
    }
    position_ = {world.getApproximateX(origin_.x + offset_.x), origin_.y + offset_.y};
    sprite_->setPosition(position_);

    const float height = offset_.y - groundOffset_;
    // The shadow is a child of the picture, so it is moved down by the height to stay on the
    // ground. It shrinks as the drop rises: at height 160 the scale is 1 - 160 * 0.5 / 320 = 0.75,
    // and from 320 on it stays 0.5.
    shadow_->setY(-height);
    shadow_->setScale(std::clamp(1 - height * kSmallestShadow / kHeightOfSmallestShadow, kSmallestShadow, 1.0f));

    // While falling, speedUp_ holds the speed downwards. From 78 it goes 68, 58 and so on to 8,
    // then -2; the next tick turns to falling with floor(-2 + 9.8) = 7.
    if (speedUp_ <= 0) isFalling_ = true;
    speedUp_ = static_cast<int>(std::floor(static_cast<float>(speedUp_) + (isFalling_ ? kGravity : -kGravity)));
    offset_ += {speedX_, isFalling_ ? -speedUp_ : speedUp_};
}

void Drop::pickUp() {
    // The exchange makes a second call do nothing, so the loot counts once.
    if (std::exchange(state_, State::Collected) == State::Collected) return;
    BaseBattle& battle = *currentBattle();
    KASound::PlayGetRewardSound();
    battle.hud().setPickUpInfo(loot_.kind, loot_.count, sprite_->worldPosition());
    BattleEffects::playOnce("chijinbi", position_);

    PlayerEntity& player = *battle.localPlayer();
    // A potion does not bring a dead player back. The other kinds only appear in the HUD's pick-up
    // info here.
    if (loot_.kind == DropKind::HpPotion && player.hp > 0) player.addHp(SysConfig::potionLife);
    if (loot_.kind == DropKind::MpPotion) player.addMp(SysConfig::potionEnergy);
    sprite_->removeFromParent();
}

}  // namespace kx
