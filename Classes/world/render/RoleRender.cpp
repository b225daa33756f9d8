/*
 * Surrounds a role's figure with parts built from its entity's data. firstUpdate creates the
 * lasting ones, and updateRender then stacks them above the head each frame and refreshes the
 * outline and the fuse, skipping all this while the figure is hidden. The parts are children of
 * this node, held by plain pointers, so wherever a part is removed its pointer is cleared in the
 * same step.
 */
#include "world/render/RoleRender.h"

#include "data/GrowthTables.h"
#include "data/MonsterTables.h"
#include "data/RoleTables.h"
#include "engine/text/TextLabel.h"
#include "world/battle/GameType.h"
#include "world/combat/BuffKind.h"
#include "world/entity/MonsterEntity.h"
#include "world/render/FilterSprite.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

/// By profession, from 1.
constexpr const char* kFootRings[] = {"footring_zulfir", "footring_rhovanmir", "footring_calder"};

// Runs from red to yellow and back through the same shades, so that the cycle repeats without a
// jump.
constexpr ColorF kArmorGlow[] = {{1, 0, 0, 1},     {1, 0.4f, 0, 1},  {1, 0.68f, 0, 1},
                                 {1, 0.96f, 0, 1}, {1, 0.68f, 0, 1}, {1, 0.4f, 0, 1}};
constexpr int kTicksPerGlow = 6;

constexpr Color kFriendName{255, 221, 31};
constexpr Color kEnemyName{221, 140, 255};
constexpr float kNameSize = 18;
/// The gap above the head, and the step by which a name moves so that it does not bob with the animation.
constexpr float kLineHeight = 30;
constexpr float kIconSpacing = 50;
constexpr int kTitleDepth = 100;
constexpr int kIconDepth = 101;

Node* endless(const char* effect) {
    return EffectManager::getInstance().getAnimEffect(effect, 0, 1, 0, 30);
}

std::string plateText(int level, const std::string& name) {
    return fmt::format("Lv.{} {}", level, name);
}

// The buff's row leads to a type, and the type's description holds two pictures: `pic` for a buff
// that raises, `picD` for any other. Null when either lookup fails.
Sprite* iconOf(const std::string& monsterBuffId) {
    const MonsterBuffDesc* row = MonsterBuffLib::getMonsterBuffDesc(monsterBuffId);
    const BuffDescribe* look = row ? BuffDescLib::getBuffDesc(row->type) : nullptr;
    if (!look) return nullptr;
    return Sprite::fromSheet(static_cast<BuffTarget>(row->target) == BuffTarget::Raise ? look->pic : look->picD);
}

}  // namespace

RoleEntity& RoleRender::role() const {
    // The cast is unchecked, so this render may only be given to a RoleEntity.
    return static_cast<RoleEntity&>(*entity);
}

Node* RoleRender::footRingOf(int roleId) {
    // Ids 1 to 3 map to entries 0 to 2; 0 and 4 give null.
    return roleId >= 1 && roleId <= std::ssize(kFootRings) ? endless(kFootRings[roleId - 1]) : nullptr;
}

void RoleRender::firstUpdate() {
    const RoleEntity& drawn = role();
    if (drawn.isLocal) {
        addShadow(footRingOf(drawn.roleId));
    } else {
        addShadow(drawn.getRoleType() == RoleType::Boss ? endless("footring_boss") : nullptr);
    }
    if (!drawn.name.empty()) {
        const Color otherColor = drawn.camp == Camp::Players ? kFriendName : kEnemyName;
        namePlate_ = addNamePlate(plateText(drawn.level, drawn.name), kNameSize, drawn.isLocal ? kWhite : otherColor);
    }
    changeTitle(drawn.getTitle());
    if (!drawn.buffIds.empty()) addBuffIcons();
}

void RoleRender::addBuffIcons() {
    buffIcons_ = addChild(Node::create(), kIconDepth);
    for (const std::string& id : role().buffIds) buffIcons_->addChild(iconOf(id));
    // Centres the row on the figure: three icons start at -(3 - 1) * 50 / 2 = -50 and stand at
    // -50, 0 and 50.
    float x = -(static_cast<float>(buffIcons_->children().size()) - 1) * kIconSpacing / 2;
    for (Node* icon : buffIcons_->children()) {
        icon->setX(std::exchange(x, x + kIconSpacing));
        // The node takes the height of its tallest icon, which updateRender needs to place the row
        // and the fuse above it.
        buffIcons_->setSize({0, std::max(buffIcons_->height(), icon->height())});
    }
}

void RoleRender::changeTitle(int titleId) {
    // The old title goes before the new one is looked up, so 0 or an unknown id leaves none.
    removeChild(std::exchange(title_, nullptr));
    const TitleDesc* title = titleId != 0 ? TitleLib::getTitleDesc(titleId) : nullptr;
    if (!title) return;
    title_ = addChild(Node::create(), kTitleDepth);
    title_->setName(std::string(kTitleName));
    if (!title->bg.empty()) title_->addChild(Sprite::fromSheet(title->bg));
    title_->addChild(Sprite::fromSheet(title->pic));
}

void RoleRender::changeLevel(int level) {
    if (namePlate_) namePlate_->childByTag<TextLabel>(kNameTag)->setText(plateText(level, role().name));
}

void RoleRender::updateAnime() {
    BaseRender::updateAnime();
    // Sounds one step each time the running animation starts over, not on every frame.
    if (entity->state != RoleState::Running || !isAtAnimationStart()) return;
    // A preview may show a pet, whose description has no sounds.
    if (const auto* sounds = dynamic_cast<const CombatantDescribe*>(entity->desc)) sounds->playStepSnd();
}

void RoleRender::updateRender() {
    BaseRender::updateRender();
    if (!isVisible()) return;
    updateOutline();

    const float aboveHead = getRoleRenderHeight() + kLineHeight;
    // Rounds down to whole steps of 30, then adds one: a figure 100 high gives 130, which becomes
    // 120 and then 150. Any height from 90 up to 120 gives the same 150. A negative height is held
    // at 0, so the name never sinks below 30.
    const float nameY = std::floor(std::max(aboveHead, 0.0f) / kLineHeight) * kLineHeight + kLineHeight;
    if (namePlate_) namePlate_->setY(nameY);
    if (title_) title_->setY(nameY + kLineHeight);
    const float iconsHeight = buffIcons_ ? buffIcons_->height() : 0;
    // Icons start half a line above the middle of the name, or right above the head when there is
    // no name. The row is placed by its middle, hence the half height added below, while the fuse
    // clears the full height.
    const float iconsBase = namePlate_ ? nameY + kLineHeight / 2 : aboveHead;
    if (buffIcons_) buffIcons_->setY(iconsBase + iconsHeight / 2);
    if (entity->desc->isExplosive) updateFuse(iconsBase + iconsHeight);
}

void RoleRender::updateOutline() {
    // Each colour lasts 6 ticks and the cycle 36: tick 40 gives 40 / 6 = 6, and 6 % 6 = 0, red
    // again. The frame count is common to all entities, so armoured roles glow in step.
    const size_t phase = BaseEntity::getFrame() / kTicksPerGlow % std::size(kArmorGlow);
    body->setOutlineColor(entity->getSuperArmor() ? kArmorGlow[phase] : ColorF{});
}

void RoleRender::updateFuse(float y) {
    const auto* bomb = dynamic_cast<const ExplosiveMonsterEntity*>(entity);
    // An unset fuseTicks fails the comparison, so it is never dereferenced. The division drops the
    // fraction: the last second shows 0, and an expired fuse gives -1, which removes the number.
    const int seconds = bomb && bomb->fuseTicks > 0 ? *bomb->fuseTicks / kTicksPerSecond : -1;
    // The number is rebuilt only when the second changes; on other frames it is just moved.
    if (std::exchange(fuseSeconds_, seconds) != seconds) {
        removeChild(std::exchange(fuse_, nullptr));
        if (seconds >= 0)
            fuse_ = addChild(EffectManager::getInstance().getImageNumber(seconds, "zibao_%c.png", "%d", false, 0),
                             kIconDepth);
    }
    if (fuse_) fuse_->setY(y);
}

}  // namespace kx
