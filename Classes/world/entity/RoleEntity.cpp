// A role's set-up and its command pipeline. What hits do to it is in RoleEntityHurt.cpp.
#include "world/entity/RoleEntity.h"

#include "core/app/KASound.h"
#include "data/RoleTables.h"
#include "data/SysConfig.h"
#include "world/battle/BaseBattle.h"
#include "world/combat/Buff.h"
#include "world/combat/BuffFactory.h"
#include "world/combat/RoleProperty.h"
#include "world/control/BaseCtrl.h"
#include "world/entity/MonsterEntity.h"
#include "world/entity/PlayerEntity.h"
#include "world/render/RoleRender.h"

namespace kx {
namespace {

/// How early a press may come, and how late, to carry the combo on.
constexpr int kComboWindowTicks = 10;
constexpr int kComboSteps = 4;
constexpr int kGetUpArmorTicks = 90;

/// Whether a command shows that the player has taken over from the automatic fight.
bool takesOver(int command) {
    // Rage and potions are left out, so using them by hand does not end the automatic fight.
    return command != RoleCommand::Stand && command != RoleCommand::None && command != RoleCommand::Special1 &&
           !RoleCommandUtil::isReplyCmd(command);
}

}  // namespace

RoleEntity::RoleEntity() : shakeBack(SysConfig::xMoveBackV), shakeFront(SysConfig::xMoveFrontV) {
    isTargetable = EntityKind::Role;
}

// Defined here, where Buff and BuffFactory are complete types; the header only declares them, and
// unique_ptr needs the full type to delete.
RoleEntity::~RoleEntity() = default;

bool RoleEntity::initRole(int descId, int variant, int roleLevel, Vec2 place, bool faceLeft, Camp side,
                          BaseCtrl* controller, int loadMode, int initialState) {
    desc = RoleDescLib::getRoleDescWithLoad(descId, loadMode, true, variant);
    if (!desc) return false;
    roleId = descId;
    animVariant = variant;
    level = roleLevel;
    setPosition(place);
    isFaceLeft = faceLeft;
    camp = side;
    state = initialState;
    finishInit(controller);
    return true;
}

// The order matters: initProperty supplies the maximum that fills `hp`, and the buff comes last,
// so `buff` is still null while the property and the render are made. A role without a property
// stays at 0 hit points.
void RoleEntity::finishInit(BaseCtrl* controller) {
    ctrl = controller;
    if (ctrl) ctrl->role = this;
    initProperty();
    initRender();
    if (property) {
        hp = baseHp = maxHp();
        property->prop.moveSpeedX = getRoleDesc()->moveSpeedX;
        property->prop.moveSpeedY = getRoleDesc()->moveSpeedY;
    }
    buff = std::make_unique<Buff>();
    buff->setRoleEntity(this);
}

void RoleEntity::initRender() {
    setRender(RoleRender::create());
}

const CombatantDescribe* RoleEntity::getRoleDesc() const {
    return static_cast<const CombatantDescribe*>(desc);
}

const PropertyStruct& RoleEntity::baseStats() const {
    static const PropertyStruct kNone;
    return property ? property->prop : kNone;
}

int RoleEntity::maxHp() const {
    return baseStats().blood;
}

// The base speed is cut to a whole number before the buff is added: 3.8 with a change of 1 gives
// 4.
Vec2 RoleEntity::moveSpeed() const {
    if (!property) return {getRoleDesc()->moveSpeedX, getRoleDesc()->moveSpeedY};
    return {static_cast<int>(property->prop.moveSpeedX) + buff->statChange(BuffKind::MoveSpeedX),
            static_cast<int>(property->prop.moveSpeedY) + buff->statChange(BuffKind::MoveSpeedY)};
}

bool RoleEntity::getSuperArmor() const {
    return superArmor || (buff && buff->hasSuperArmor());
}

void RoleEntity::RefreshBuff(float dt) {
    // A role without a property, as in the city, has no hit points and is none the worse for it.
    if (buff && property) buff->onTick(dt);
}

int RoleEntity::rawCommand() {
    return ctrl ? ctrl->needCommand() : RoleCommand::None;
}

int RoleEntity::generateCommand() {
    // Flight pauses while `hitRecover` is positive. Both motions run before the `canAct` test, so
    // a role that cannot act still falls and slides.
    if (hitRecover < 1) flyCtrl();
    hitCtrl();
    int command = rawCommand();
    if (!canAct) return RoleCommand::Stand;

    // Tests the controller's command before `pendingCmd` replaces it, so a queued combo attack is
    // not taken for the player's own.
    if (PlayerEntity* player = isLocal && takesOver(command) ? asPlayer(this) : nullptr) player->setAutoFight(false);
    if (pendingCmd != RoleCommand::None) command = std::exchange(pendingCmd, RoleCommand::None);
    // Rage and potions leave before the hold test, and so pass while the role is stunned or
    // frozen.
    if (command == RoleCommand::Special1 || RoleCommandUtil::isReplyCmd(command)) return command;
    return isHeldByBuff() ? RoleCommand::None : command;
}

bool RoleEntity::isHeldByBuff() {
    // A role without hit points is not held, so its dying states are not overwritten by the
    // injured pose.
    if (!buff || hp < 1) return false;
    if (buff->isPulled()) state = RoleState::Injured;
    return buff->isPulled() || buff->isFrozen();
}

int RoleEntity::adjustCommand(int command) {
    if (!isBusy || command == RoleCommand::Revive || command == RoleCommand::Special1) return handleCMD(command);
    // The press itself is dropped, but its frame lets removeCmdRefuse queue the next attack when
    // this one ends.
    if (command == RoleCommand::Attack && RoleStateUtil::isAttackState(state)) attackPressFrame = getFrame();
    return RoleCommand::None;
}

int RoleEntity::handleCMD(int command) const {
    if (!buff || !buff->isInChaos() || !RoleCommandUtil::isMoveCmd(command)) return command;
    // Chaos mirrors both axes: a step of (1, 0) becomes (-1, 0).
    return RoleCommandUtil::moveCommandOf(-RoleCommandUtil::dxOf(command), -RoleCommandUtil::dyOf(command));
}

void RoleEntity::processCommand(int command) {
    switch (command) {
        // Leaves before moveCtrl, so the role does not walk this tick, though its direction is
        // kept.
        case RoleCommand::None: return;
        case RoleCommand::Stand:
            stop();
            state = RoleState::Standing;
            break;
        case RoleCommand::Attack: attack(); break;
        case RoleCommand::Skill1:
        case RoleCommand::Skill2:
            if (asMonster(this)) superArmor = true;
            [[fallthrough]];
        case RoleCommand::Skill3:
        case RoleCommand::Skill4: {
            const int skill = RoleCommandUtil::getSkillIndex(command);
            startAction(RoleStateUtil::getSkillStateWithIndex(skill));
            getRoleDesc()->playSkillSnd(skill + 1);
            break;
        }
        case RoleCommand::Special1:
            startAction(RoleState::Transforming);
            superArmor = true;
            KASound::playEffectSound("charactor_1", false);
            break;
        case RoleCommand::Revive:
            stop();
            BeRebornLive();
            break;
        default:
            if (RoleCommandUtil::isMoveCmd(command)) {
                moveDx = RoleCommandUtil::dxOf(command);
                moveDy = RoleCommandUtil::dyOf(command);
            }
    }
    // After an action or a stop the direction is zero, so moveCtrl returns at once and does not
    // overwrite the new state with Running.
    moveCtrl();
}

void RoleEntity::startAction(int actionState) {
    stop();
    state = actionState;
    isBusy = true;
}

void RoleEntity::attack() {
    // A combo whose last attack ended at frame 100 can go on until frame 110; from 111 it starts
    // over.
    if (lastAttackEndFrame + kComboWindowTicks < getFrame() || comboIndex >= kComboSteps) comboIndex = 0;
    startAction(RoleStateUtil::getAttackStateWithIndex(comboIndex));
    getRoleDesc()->playAttSnd(++comboIndex);
    if (comboIndex >= getRoleDesc()->maxCombo) comboIndex = 0;
}

void RoleEntity::moveCtrl() {
    if (moveDx == 0 && moveDy == 0) return;
    // A confined role still turns and runs, but on the spot.
    if (!buff || !buff->isConfined()) {
        const Vec2 speed = moveSpeed();
        x += static_cast<float>(moveDx) * speed.x;
        y += static_cast<float>(moveDy) * speed.y;
    }
    if (moveDx != 0) isFaceLeft = moveDx < 0;
    state = RoleState::Running;
}

void RoleEntity::removeCmdRefuse(bool keep) {
    if (state == RoleState::Death) {
        isAlive = false;
        return;
    }
    if (state == RoleState::Skill1 && desc->isExplosive && !asPlayer(this)) {
        // The explosion ends the role at once: `isAlive` falls here instead of waiting for the
        // fall and death that setHp sets off.
        setHp(0);
        isAlive = false;
        return;
    }
    if (isAirborne()) {
        // An action may end in mid-air, but a struck role stays busy until it has landed.
        if (!RoleStateUtil::isInjureState(state)) isBusy = false;
        return;
    }
    if (RoleStateUtil::isAttackState(state)) {
        // Zero means no press. For an attack ending at frame 200, a press at 190 counts and one at
        // 189 is too early.
        const bool pressedInTime = attackPressFrame > 0 && attackPressFrame >= getFrame() - kComboWindowTicks;
        if (pressedInTime && asPlayer(this)) pendingCmd = RoleCommand::Attack;
        lastAttackEndFrame = getFrame();
        attackPressFrame = 0;
    }

    // A struck role goes from StrikeOut to StrikeOnLand and on to GetUp or Death, staying busy all
    // the way. Landing starts this chain through flyCtrl.
    if (state == RoleState::StrikeOut) {
        state = RoleState::StrikeOnLand;
    } else if (state == RoleState::StrikeOnLand) {
        state = hp > 0 ? RoleState::GetUp : RoleState::Death;
        const bool isTough = getRoleType() == RoleType::Elite || getRoleType() == RoleType::Boss;
        if (hp > 0 && isTough && !getSuperArmor()) buff->setSuperArmor(kGetUpArmorTicks);
    } else if (!keep) {
        if (state != RoleState::Running) state = RoleState::Standing;
        isBusy = false;
    }
}

}  // namespace kx
