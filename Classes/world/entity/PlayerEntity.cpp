/*
 * Turns the wishes of a controller or of the automatic fight into commands that the hero can carry
 * out and pay for. A command comes from the base class, then passes through revival, potions, the
 * automatic fight, the forced walk and rage, and last through the checks on buffs, busyness and
 * skills. Mana, rage and cool-downs are charged when the command is granted, before it is
 * processed. `fighter` holds the cards, potions and revive items that these steps draw on. The
 * duellist feeds the same path with commands from the network.
 */
#include "world/entity/PlayerEntity.h"

#include "core/net/KAAction.h"
#include "data/RoleTables.h"
#include "data/SysConfig.h"
#include "engine/base/Log.h"
#include "world/battle/BasePveBattle.h"
#include "world/combat/BattleEffects.h"
#include "world/combat/Buff.h"
#include "world/combat/FighterInfo.h"
#include "world/control/NetWorkRoleCtrl.h"
#include "world/control/PlayerAiCtrl.h"
#include "world/render/BaseRender.h"
#include "world/view/BackgroundLayer.h"

namespace kx {
namespace {

/// A refused command. Unlike `None`, it lets a running role run on.
constexpr int kNoAction = 0;
constexpr int kReviveArmorTicks = 90;
constexpr int kPaidWithDiamonds = 1;
constexpr int kPaidWithItems = 2;

void refuse(const PlayerEntity& player, Refusal why) {
    if (player.isLocal) currentBattle()->hud().showRefusal(why);
}

}  // namespace

// `fighter` must be set before initRole, because that calls initProperty, which reads it. In
// Computer mode the role gets no controller, so rawCommand yields None and the commands come from
// `aiCtrl_`.
void PlayerEntity::initPlayer(FighterInfo* info, Vec2 place, bool faceLeft, bool local, CtrlMode mode, int loadMode,
                              int initialState) {
    fighter = info;
    isLocal = local;
    isAutoFight = mode == CtrlMode::Computer;
    if (fighter->morphRoleId > 0) transformDesc = RoleDescLib::getRoleDesc(fighter->morphRoleId);
    initRole(fighter->profession, fighter->suit, fighter->level, place, faceLeft, fighter->camp,
             isAutoFight ? nullptr : LocalRoleCtrl::create(), loadMode, initialState);
    if (mode != CtrlMode::Manual) aiCtrl_ = PlayerAiCtrl::createWithRole(*this);
    name = fighter->name;
    // Written directly, since setMp would move a mana bar that has not been started yet.
    mp_ = baseStats().maxMp;
    mpTimer_ = kTicksPerSecond;

    if (const auto bar = hudBar()) {
        HudBars::startHealth(*bar, {roleId, name, level}, hp, hp);
        HudBars::startMana(*bar, mp_);
    }
    currentBattle()->hud().bufferHandle(this);
}

void PlayerEntity::initProperty() {
    property = PropInterface::create();
    property->initWithProp(*fighter);
}

void PlayerEntity::destroy() {
    RoleEntity::destroy();
    aiCtrl_ = nullptr;
    logLine("remove player");
}

RoleType PlayerEntity::getRoleType() const {
    return isLocal ? RoleType::OwnPlayer : RoleType::OtherPlayer;
}

std::optional<HudBars::Bar> PlayerEntity::hudBar() const {
    if (isLocal) return HudBars::Bar::Player;
    if (camp != currentWorld()->myCamp()) return HudBars::Bar::Opponent;
    return std::nullopt;
}

// --- Health, mana and rage.

void PlayerEntity::onHpChanged(int oldHp) {
    if (const auto bar = hudBar()) HudBars::moveHealth(*bar, hp);
    // Shows the guide just when health crosses half way down. With a maximum of 100, a fall from
    // 60 to 50 passes, as 100 >= 100 and 100 < 120; a further fall to 40 does not, as 100 < 100
    // fails.
    if (isLocal && maxHp() >= 2 * hp && maxHp() < 2 * oldHp) currentBattle()->controls().SetEatMedicineGuide();
}

void PlayerEntity::setMp(int value) {
    const int maximum = baseStats().maxMp;
    value = std::max(0, std::min(value, maximum));
    if (value == mp_) return;
    if (const auto bar = hudBar()) HudBars::moveMana(*bar, value);
    if (mp_ == maximum) mpTimer_ = kTicksPerSecond;
    mp_ = value;
}

// The amount is rounded down and shown in full even where setHp caps the gain: at 900 of 1000,
// without buff hit points, a fraction of 0.25 shows 250 but adds 100.
void PlayerEntity::addHp(float fraction) {
    const int amount = static_cast<int>(static_cast<float>(maxHp()) * fraction);
    BattleEffects::playOn(*render->getBodySprite(), "jiaxueef");
    BattleEffects::healNumber(amount, bodyCentre());
    setHp(hp + amount);
}

void PlayerEntity::addMp(float fraction) {
    const int amount = static_cast<int>(static_cast<float>(baseStats().maxMp) * fraction);
    BattleEffects::playOn(*render->getBodySprite(), "jialanef");
    BattleEffects::manaNumber(amount, bodyCentre());
    setMp(mp_ + amount);
}

void PlayerEntity::setAnger(int delta) {
    anger_ = std::min(std::max(anger_ + delta, 0), SysConfig::Rage);
    if (isLocal) currentBattle()->controls().setAngerSkyValue(static_cast<float>(anger_));
}

void PlayerEntity::regenerateMana() {
    if (mp_ < baseStats().maxMp) {
        if (--mpTimer_ > 0) return;
        setMp(mp_ + baseStats().mpRecover);
    }
    mpTimer_ = kTicksPerSecond;
}

const CardDescribe* PlayerEntity::cardIn(int slot) const {
    return fighter->battleCard(slot);
}

bool PlayerEntity::canCast(int slot) const {
    const CardDescribe* card = cardIn(slot);
    return card && mp_ >= card->mpFall && getFrame() >= skillCdUntil_[slot];
}

bool PlayerEntity::isStageReadyForRage() const {
    return !isLocal || currentWorld()->backgroundLayer()->isMorphReady();
}

bool PlayerEntity::canRage() const {
    // Only one of two duelling clients shows a transformation, so a duel asks the stage before it sends the command.
    const bool isDuel = currentWorld()->getBattleType() == BattleType::Duel;
    return transformDesc && anger_ >= SysConfig::Rage && hp >= 1 && (isDuel || isStageReadyForRage());
}

void PlayerEntity::setAutoFight(bool on) {
    if (std::exchange(isAutoFight, on) != on && isLocal) currentBattle()->hud().addGlintAction(on);
}

// --- Commands.

void PlayerEntity::onTick(float dt) {
    if (isReviveOffered && --reviveTimer <= 0) isAlive = isReviveOffered = false;
    RoleEntity::onTick(dt);
    regenerateMana();
    if (!isLocal) return;
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        if (const CardDescribe* card = cardIn(slot))
            currentBattle()->controls().setSkillState(slot, mp_ >= card->mpFall);
    }
}

int PlayerEntity::generateCommand() {
    // The base call also moves the role through flight and hits, so it must run even when the role
    // cannot act.
    int command = RoleEntity::generateCommand();
    if (!canAct) return RoleCommand::Stand;
    if (command == RoleCommand::Revive) {
        if (isReviveOffered) return command;
        command = RoleCommand::None;
    }

    // Potions and rage asked for by hand still count while the automatic fight is on.
    if (RoleCommandUtil::isReplyCmd(command)) {
        drinkPotion(command);
    } else if (aiCtrl_ && isAutoFight && command != RoleCommand::Special1) {
        command = useNewAi ? aiCtrl_->newNeedCommand() : aiCtrl_->needCommand();
    }

    isWalkingOn = false;
    if (mustWalkOn()) {
        command = walkOn();
    } else if (command == RoleCommand::Special1) {
        // Returns ahead of the two checks below, so a frozen or busy hero can still transform.
        return rage();
    }

    // Asked again although the base class has asked, because the automatic fight or walkOn may
    // have put in a new command since.
    if (isHeldByBuff()) return RoleCommand::None;
    // A busy role must not reach cast, which would charge mana for a skill that adjustCommand then
    // drops. The command is still handed on so that adjustCommand can note an early attack press.
    if (command == RoleCommand::None || isBusy) return command;
    if (RoleCommandUtil::isSkillCmd(command)) return cast(RoleCommandUtil::getSkillIndex(command));
    skillIndex = kNoSkillSlot;
    return command;
}

void PlayerEntity::drinkPotion(int command) {
    if (!currentPveBattle() || hp <= 0 || fighter->potions <= 0) return;
    const int index = RoleCommandUtil::getReplyIndex(command);
    if (getFrame() < potionCdUntil_[index]) return refuse(*this, Refusal::PotionCoolingDown);
    // The cool-down runs for a remote player too; the stock, the healing and the report belong to
    // the local one alone.
    potionCdUntil_[index] = getFrame() + SysConfig::potionCD;
    if (!isLocal) return;

    --fighter->potions;
    const auto coolDown = static_cast<float>(SysConfig::potionCD);
    currentBattle()->controls().ReSetRecoverCD(index, coolDown, coolDown);
    if (command != RoleCommand::Potion3) return;
    addHp(fighter->potionHeal);
    addMp(fighter->potionHeal);
    ++fighter->potionsUsed;
    consumptionItems(Spent::Potion);
}

bool PlayerEntity::mustWalkOn() const {
    const BasePveBattle* battle = isLocal ? currentPveBattle() : nullptr;
    return battle && battle->getLeftSide() > battle->cameraLeft() && x < battle->getLeftSide() + kEdgeMargin;
}

int PlayerEntity::walkOn() {
    BasePveBattle& battle = *currentPveBattle();
    ++lastHitFrame;  // The combo does not lapse on the way.
    battle.hud().showGoSign();
    if (isBusy) return RoleCommand::None;
    // Confinement would keep moveCtrl from moving the role, and chaos would make handleCMD turn
    // GoRight into its opposite.
    buff->resetBeConfinement();
    buff->resetBeChaos();
    battle.pickUpAllDrops();
    isWalkingOn = true;
    return RoleCommand::GoRight;
}

int PlayerEntity::rage() {
    if (!canRage()) return kNoAction;
    setAnger(-SysConfig::Rage);
    skillIndex = FighterInfo::kRageSlot;
    if (isLocal) currentWorld()->backgroundLayer()->bossMorphEffects(cardIn(skillIndex)->bossChangeId);
    // Freeze and flight both end here. Without the call to steady, flyCtrl and hitCtrl would go on
    // moving the hero during the transformation.
    buff->cancelFrozen();
    buff->setCanBeDrawnIn(false);
    steady();
    return RoleCommand::Special1;
}

int PlayerEntity::cast(int slot) {
    if (slot >= kSkillSlots) return kNoAction;
    const CardDescribe* card = cardIn(slot);
    if (!card) return RoleCommand::Stand;
    if (!canCast(slot)) {
        refuse(*this, getFrame() < skillCdUntil_[slot] ? Refusal::SkillCoolingDown : Refusal::NotEnoughMana);
        return kNoAction;
    }
    setMp(mp_ - card->mpFall);
    // The cut is a fraction: at frame 1000, a card with a cool-down of 300 and a cut of 0.25 is
    // ready again at 1000 + 300 * 0.75 = 1225.
    skillCdUntil_[slot] =
        static_cast<int>(static_cast<float>(getFrame()) + static_cast<float>(card->cd) * (1 - buff->coolDownCut()));
    if (isLocal) currentBattle()->controls().ResetSkillCD(slot, *card);
    skillIndex = slot;
    return card->getSkillCommand();
}

void PlayerEntity::removeCmdRefuse(bool keep) {
    // A dead player is not given up at once, as in the base class; the offer decides when
    // `isAlive` falls.
    if (state == RoleState::Death) return offerRevive();
    const bool wasBusy = isBusy;
    RoleEntity::removeCmdRefuse(keep);
    if (wasBusy && !isBusy && isAutoFight && aiCtrl_) pendingCmd = aiCtrl_->busyCmd;
}

// --- Death and revival.

void PlayerEntity::offerRevive() {
    if (fighter->isHelper || currentWorld()->getBattleType() != BattleType::Pve) isAlive = false;
    // The death animation comes round again and again, also after the offer has lapsed.
    if (!isAlive || std::exchange(isReviveOffered, true)) return;
    if (isLocal) currentBattle()->hud().showTipReLife(fighter->reviveItems);
}

void PlayerEntity::setPlayerDie() {
    if (isLocal) isAlive = isReviveOffered = false;
}

void PlayerEntity::BeRebornLive() {
    // Set directly, because setHp refuses a role that is dead or has no hit points. That also
    // skips onHpChanged, so the bar is moved by hand below.
    hp = baseHp = maxHp();
    buffHp = 0;
    if (const auto bar = hudBar()) HudBars::moveHealth(*bar, hp);
    setMp(baseStats().maxMp);
    isAlive = true;
    isDead = isReviveOffered = false;
    reviveTimer = kReviveOfferTicks;
    state = RoleState::Standing;
    buff->revive();
    buff->setSuperArmor(kReviveArmorTicks);
    resLiveFly();
    BattleEffects::playOnce("ef_fuhuo", position(), 60);

    fighter->restReplyHpNumber();
    if (isLocal) {
        currentBattle()->controls().ResetCurRecoverNum(fighter->potions);
        currentBattle()->hud().RemoveTipReLife();
    }
    // Revive items go first, and diamonds pay once none are left. The choice is stored because the
    // count changes before the report.
    const bool isFree = fighter->reviveItems > 0;
    if (isFree) --fighter->reviveItems;
    consumptionItems(isFree ? Spent::ReviveItem : Spent::ReviveForDiamonds);
}

void PlayerEntity::consumptionItems(Spent spent) const {
    if (spent == Spent::ReviveForDiamonds) return KAAction::sendPveCostMaterial({}, fighter->rid, kPaidWithDiamonds);
    const char* item = spent == Spent::Potion ? FighterInfo::kPotionId : FighterInfo::kReviveItemId;
    KAAction::sendPveCostMaterial({{item, 1}}, fighter->rid, kPaidWithItems);
}

// --- The duellist.

void NetWorkPlayerEntity::initPlayer(FighterInfo* info, Vec2 place, bool faceLeft, bool local, int loadMode,
                                     int initialState) {
    // Manual mode gives the duellist a local controller in `ctrl` and no AI. rawCommand reads
    // `netCtrl` instead, and `ctrl` serves commandToSend.
    PlayerEntity::initPlayer(info, place, faceLeft, local, CtrlMode::Manual, loadMode, initialState);
    netCtrl = NetWorkRoleCtrl::createWithRole(*this);
    if (transformDesc) transformDesc->load(loadMode, true);
}

void NetWorkPlayerEntity::destroy() {
    if (netCtrl) netCtrl->destroy();
    netCtrl = nullptr;
    PlayerEntity::destroy();
}

int NetWorkPlayerEntity::rawCommand() {
    return netCtrl ? netCtrl->needCommand() : RoleCommand::None;
}

// Rage is held back here when the stage is not ready, because canRage skips that test in a duel.
int NetWorkPlayerEntity::commandToSend() {
    const int command = ctrl->needCommand();
    return command == RoleCommand::Special1 && !isStageReadyForRage() ? kNoAction : command;
}

}  // namespace kx
