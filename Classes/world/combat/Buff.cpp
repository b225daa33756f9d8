/*
 * Keeps the timed effects on one role: setters store a value with a time, and onTick() runs the
 * times down and undoes what has ended. Stat changes live in two sheets, raises and cuts, each
 * with a list of remaining times, while the other states have a Countdown each. Setters that give
 * an effect first pass checkRole(), which wipes the buff and sends the role to die once its hit
 * points are gone. setRoleEntity() must come before them all, since the role is used unchecked.
 * The looks are kept in BuffEffects and follow the states.
 */
#include "world/combat/Buff.h"

#include "data/MonsterTables.h"
#include "world/battle/BaseBattle.h"
#include "world/combat/BattleEffects.h"
#include "world/entity/PlayerEntity.h"
#include "world/render/BaseRender.h"

namespace kx {
namespace {

using Look = BuffEffects::Look;

constexpr float kPullStep = 50;
/// Room for as many icons and stat changes as a role has in practice, so that gaining one does not allocate.
constexpr size_t kUsualBuffCount = 8;

// A member pointer lets the same code read and write whichever stat a kind names. Null means the
// kind is no whole-number stat; the move speeds are floats and are found by speedOf().
int PropertyStruct::*statOf(BuffKind kind) {
    switch (kind) {
        case BuffKind::Blood: return &PropertyStruct::blood;
        case BuffKind::Attack: return &PropertyStruct::attack;
        case BuffKind::Defense: return &PropertyStruct::defense;
        case BuffKind::StormHit: return &PropertyStruct::storm_hit;
        case BuffKind::Toughness: return &PropertyStruct::toughness;
        case BuffKind::Sunder: return &PropertyStruct::sunder;
        case BuffKind::Shooting: return &PropertyStruct::shooting;
        case BuffKind::Dodge: return &PropertyStruct::dodge;
        case BuffKind::DamageReduction: return &PropertyStruct::damage_reduction;
        default: return nullptr;
    }
}

float PropertyStruct::*speedOf(BuffKind kind) {
    if (kind == BuffKind::MoveSpeedX) return &PropertyStruct::moveSpeedX;
    return kind == BuffKind::MoveSpeedY ? &PropertyStruct::moveSpeedY : nullptr;
}

/// 0 for a kind that is no stat.
float valueOf(const PropertyStruct& stats, BuffKind kind) {
    if (const auto stat = statOf(kind)) return static_cast<float>(stats.*stat);
    const auto speed = speedOf(kind);
    return speed ? stats.*speed : 0;
}

// Both speed axes share one icon, so slowing X and Y shows a single entry.
BuffKind iconOf(BuffKind kind) {
    return speedOf(kind) ? BuffKind::MoveSpeed : kind;
}

void playSound(BuffKind kind) {
    if (const BuffDescribe* desc = BuffDescLib::getBuffDesc(static_cast<int>(kind))) desc->playTriggleSound();
}

/// True when the time has run out.
bool countDown(int& remaining) {
    // A permanent entry is never counted down. An entry of 3 ends on the third call, one of 0 on
    // the first.
    return remaining != kPermanent && --remaining < 1;
}

int normalised(int time) {
    return time < 0 ? kPermanent : time;
}

}  // namespace

bool Buff::Countdown::extend(int time) {
    // The new time must beat what is left: with 40 ticks remaining, 40 is refused and 41 taken. A
    // time of 0 is always refused, so it can neither start nor end a state. A negative time always
    // passes and makes the state permanent.
    if (time >= 0 && time <= std::max(remaining_, 0)) return false;
    remaining_ = normalised(time);
    return true;
}

bool Buff::Drip::isDue() {
    // Callers ask this before they tick the timer, so the last tick can still pay out: a timer of
    // exactly kTicksPerSecond pays once.
    if (!timer.isOn() || ++ticks < kTicksPerSecond) return false;
    ticks = 0;
    return true;
}

void Buff::setRoleEntity(RoleEntity* role) {
    role_ = role;
    effects_.attachTo(role->render->getBodySprite());
    shown_.reserve(kUsualBuffCount);
    raises_.remaining.reserve(kUsualBuffCount);
    cuts_.remaining.reserve(kUsualBuffCount);
}

void Buff::resSetBuff() {
    // Noted before the wipe, because afterwards nothing tells that the controls still show a cut.
    const bool hadCoolDownCut = coolDownCut_.isOn();
    // The looks must be stopped first, while effects_ still knows the body and which looks are on.
    // The blank copy below forgets both, and setRoleEntity() then attaches the body again.
    effects_.stopAll();
    RoleEntity* role = role_;
    // Copied, not moved, so that the lists keep their room.
    const Buff blank;
    *this = blank;
    setRoleEntity(role);
    if (hadCoolDownCut) showCoolDownCut();
}

void Buff::dieStopEffect() {
    cancelFrozen();
    resetBeChaos();
    resetBeConfinement();
    // Only the look ends here; the speed cut itself stays until it runs out or everything is
    // reset.
    effects_.stop(Look::Slowed);
}

bool Buff::checkRole() {
    if (role_->hp > 0) return true;
    // The wipe also clears isDead_, so the flag has to be set after it. Once set, it keeps later
    // calls from wiping again, though each of them still calls goDie().
    if (!isDead_) resSetBuff();
    isDead_ = true;
    role_->goDie(0);
    return false;
}

void Buff::show(BuffKind kind, int time, Trend trend) {
    // One icon per kind: a new time can lengthen a running icon, but its place in the list and its
    // first trend stay.
    const auto icon = std::ranges::find(shown_, kind, &ShownBuff::kind);
    if (icon == shown_.end()) {
        shown_.push_back({kind, normalised(time), trend});
    } else if (icon->remaining != kPermanent) {
        icon->remaining = std::max(icon->remaining, time);
    }
}

// --- Stats.

int Buff::statChange(BuffKind kind) const {
    // Cuts are stored as negative numbers, so the sum is the net change: a raise of 30 and a cut
    // of 10 give 20.
    return static_cast<int>(valueOf(raises_.stats, kind) + valueOf(cuts_.stats, kind));
}

void Buff::setPropChange(BuffKind kind, int value, int time, BuffTarget target) {
    // Some callers cast table numbers to BuffTarget, so a value that is neither direction can
    // arrive. It is dropped before any sound or icon.
    if (!checkRole() || (target != BuffTarget::Raise && target != BuffTarget::Cut)) return;
    if (value != 0) playSound(iconOf(kind));
    if (kind == BuffKind::MoveSpeed) {
        changeStat(BuffKind::MoveSpeedX, value, time, target);
        changeStat(BuffKind::MoveSpeedY, value, time, target);
    } else {
        changeStat(kind, value, time, target);
    }
}

void Buff::setPropChange(BuffKind kind, float fraction, int time, BuffTarget target) {
    // The share is cut down to a whole number: 0.15 of a base stat of 90 is 13.5 and becomes 13.
    const auto share = [&](BuffKind stat) { return static_cast<int>(valueOf(role_->baseStats(), stat) * fraction); };
    if (kind != BuffKind::MoveSpeed) return setPropChange(kind, share(kind), time, target);

    // Each axis takes a share of its own base speed, whereas the whole-number overload gives both
    // axes the same value.
    setPropChange(BuffKind::MoveSpeedX, share(BuffKind::MoveSpeedX), time, target);
    setPropChange(BuffKind::MoveSpeedY, share(BuffKind::MoveSpeedY), time, target);
    if (target != BuffTarget::Cut) return;
    // The look follows the stored cuts and not this call's fraction, because a weak or zero share
    // may leave a different cut in force than the one asked for.
    if (cuts_.stats.moveSpeedX != 0 || cuts_.stats.moveSpeedY != 0) {
        effects_.start(Look::Slowed);
    } else {
        effects_.stop(Look::Slowed);
    }
}

void Buff::changeStat(BuffKind kind, int value, int time, BuffTarget target) {
    const bool isCut = target == BuffTarget::Cut;
    StatChanges& changes = isCut ? cuts_ : raises_;
    show(iconOf(kind), time, isCut ? Trend::Cut : Trend::Raise);

    const auto entry = std::ranges::find(changes.remaining, kind, &std::pair<BuffKind, int>::first);
    if (entry != changes.remaining.end()) {
        if (time < 0 || entry->second == kPermanent) return;
        // Time and strength are settled apart: a raise of 20 for 100 ticks followed by one of 10
        // for 300 leaves 20 for 300.
        entry->second = std::max(entry->second, time);
    } else if (value != 0) {
        // A change of 0 gets no entry, since there would be nothing to undo when it ran out.
        changes.remaining.emplace_back(kind, normalised(time));
    }
    setBuffPropValue(changes.stats, kind, isCut ? -value : value);
}

void Buff::setBuffPropValue(PropertyStruct& stats, BuffKind kind, int value) {
    // Zero always writes, which is how a change is cleared. Otherwise only the larger size wins,
    // compared without its sign because cuts are negative: -30 replaces -20, but -10 does not.
    if (value == 0 || static_cast<float>(std::abs(value)) > std::abs(valueOf(stats, kind))) {
        if (const auto stat = statOf(kind)) stats.*stat = value;
        if (const auto speed = speedOf(kind)) stats.*speed = static_cast<float>(value);
    }
    if (kind == BuffKind::Blood) role_->setBuffHp(value);
}

// --- States.

bool Buff::begin(Countdown& state, int time, BuffKind kind) {
    // A refused time stops here, so the sound is not played again and the caller, seeing false,
    // keeps the old values and looks.
    if (!checkRole() || !state.extend(time)) return false;
    show(kind, time, Trend::None);
    playSound(kind);
    return true;
}

void Buff::setSuperArmor(int time) {
    // Armour that is already on ignores further calls, even those with a longer time.
    if (checkRole() && !hasSuperArmor()) begin(superArmor_, time, BuffKind::SuperArmor);
}

void Buff::setFrozen(int time) {
    if (begin(frozen_, time, BuffKind::Frozen)) effects_.start(Look::Frozen);
}

void Buff::setVampire(int time, float amount) {
    if (begin(vampire_, time, BuffKind::Vampire)) vampireAmount_ = amount;
}

void Buff::setBackToBlue(int time, int amount) {
    if (begin(backToBlue_.timer, time, BuffKind::BackToBlue)) backToBlue_.amount = amount;
}

void Buff::setPoisoning(int time, int damage, BuffKind weakened, float fraction) {
    beginDamage(poison_, BuffKind::Poisoned, time, damage, weakened, fraction);
}

void Buff::setBurn(int time, int damage, BuffKind weakened, float fraction) {
    beginDamage(burn_, BuffKind::Burning, time, damage, weakened, fraction);
}

void Buff::beginDamage(Drip& drip, BuffKind kind, int time, int damage, BuffKind weakened, float fraction) {
    if (!begin(drip.timer, time, kind)) return;
    // Only the amount and the time are renewed. The count towards the next payment runs on, so
    // giving the effect again does not put off its damage.
    drip.amount = damage;
    effects_.start(kind == BuffKind::Poisoned ? Look::Poisoned : Look::Burning);
    // Reached only when the effect itself was accepted, so a refused poison or burn brings no cut
    // either.
    if (weakened != BuffKind::None) setPropChange(weakened, fraction, time, BuffTarget::Cut);
}

void Buff::setShield(int time, int amount) {
    if (!begin(shield_, time, BuffKind::Shield)) return;
    // A renewed shield starts full, and the same amount becomes the ceiling that setShieldHp()
    // keeps to.
    maxShieldHp_ = shieldHp_ = amount;
    effects_.start(Look::Shield);
}

void Buff::setShieldHp(int value) {
    // There is no lower limit: a value below 1 stays until onTick() finds it and ends the shield.
    shieldHp_ = std::min(maxShieldHp_, value);
}

void Buff::setCDReduce(int time, float factor) {
    if (!begin(coolDownCut_, time, BuffKind::CoolDownCut)) return;
    coolDownFactor_ = factor;
    showCoolDownCut();
}

void Buff::showCoolDownCut() const {
    BaseBattle* battle = currentBattle();
    // Only a local role's cut reaches the controls. As coolDownCut() is 0 once the timer is off,
    // the same call announces both start and end.
    if (battle && role_->isLocal) battle->controls().setSkillReduce(coolDownCut());
}

void Buff::setOfferings(int time) {
    begin(offerings_, time, BuffKind::Offerings);
}

void Buff::setAttractMonster(int time, Vec2 centre, int range) {
    // A role already drawn in keeps its first whirlpool. Without the isDrawnIn() test a longer
    // time would swap the centre midway and start again with small steps.
    if (checkRole() && !isDrawnIn() && begin(drawnIn_, time, BuffKind::DrawnIn)) attraction_ = {centre, range};
}

void Buff::setActiveAttractMonster(int time) {
    // This goes straight to extend() and not through begin(), so the state has neither icon nor
    // sound. Rebound, chaos and confinement do the same.
    if (checkRole()) activeAttract_.extend(time);
}

void Buff::setReboundHurt(int time, float factor) {
    if (checkRole() && rebound_.extend(time)) reboundFactor_ = factor;
}

void Buff::setBeChaos(int time) {
    if (checkRole() && chaos_.extend(time)) effects_.start(Look::Chaos);
}

void Buff::setBeConfinement(int time) {
    if (checkRole() && confinement_.extend(time)) effects_.start(Look::Confinement);
}

void Buff::setPull(Vec2 towards) {
    // A second pull is ignored until the first has arrived, so the target cannot shift on the way.
    if (!checkRole() || isPulled_) return;
    isPulled_ = true;
    pullTargetX_ = towards.x;
    role_->state = RoleState::Injured;
    role_->isBusy = true;
    effects_.start(Look::Pulled);
}

void Buff::setBeheaded(bool beheaded) {
    if (!checkRole() || !beheaded) return;
    playSound(BuffKind::Beheading);
    BattleEffects::playOnce("ef_zhan_1", role_->bodyCentre());
}

void Buff::cancelFrozen() {
    // An empty countdown is off, so this also ends a permanent freeze, which tick() never would.
    frozen_ = {};
    effects_.stop(Look::Frozen);
}

void Buff::resetBeChaos() {
    chaos_ = {};
    effects_.stop(Look::Chaos);
}

void Buff::resetBeConfinement() {
    confinement_ = {};
    effects_.stop(Look::Confinement);
}

// --- Time.

void Buff::onFrame(float) {
    effects_.onFrame();
}

void Buff::onTick(float) {
    // The check catches a role whose hit points ran out since the last tick. After that nothing
    // runs here until revive() or a reset clears the flag.
    if (isDead_ || !checkRole()) return;
    tickStatChanges(BuffTarget::Raise);
    tickStatChanges(BuffTarget::Cut);
    superArmor_.tick();
    activeAttract_.tick();
    rebound_.tick();
    if (chaos_.tick()) resetBeChaos();
    if (confinement_.tick()) resetBeConfinement();
    tickPull();
    offerings_.tick();
    if (frozen_.tick()) cancelFrozen();
    vampire_.tick();
    tickBackToBlue();
    tickDamage(poison_, Look::Poisoned);
    tickDamage(burn_, Look::Burning);
    if (hasShield() && (shield_.tick() || shieldHp_ < 1)) {
        // A shield that is used up early still has time left, so the timer must be cleared too, or
        // hasShield() would stay true.
        shield_ = {};
        effects_.stop(Look::Shield);
    }
    if (coolDownCut_.tick()) showCoolDownCut();
    tickDrawnIn();
    // Icons count down on their own times, apart from the effects they stand for.
    std::erase_if(shown_, [](ShownBuff& icon) { return countDown(icon.remaining); });
}

void Buff::tickStatChanges(BuffTarget target) {
    StatChanges& changes = target == BuffTarget::Cut ? cuts_ : raises_;
    std::erase_if(changes.remaining, [&](std::pair<BuffKind, int>& entry) {
        if (!countDown(entry.second)) return false;
        // Zero passes the strength test and wipes the stat, so a later change starts from nothing,
        // however weak it is.
        setBuffPropValue(changes.stats, entry.first, 0);
        if (target == BuffTarget::Cut && speedOf(entry.first)) effects_.stop(Look::Slowed);
        return true;
    });
}

void Buff::tickPull() {
    // Waits for hitRecover to end, then moves 50 a tick and stops once within 50 of the target,
    // without snapping to it. From 0 towards 120 the role goes to 50 and 100 and is then released.
    if (!isPulled_ || role_->hitRecover > 0) return;
    if (role_->x < std::floor(pullTargetX_ - kPullStep)) {
        role_->x += kPullStep;
    } else if (role_->x > std::floor(pullTargetX_ + kPullStep)) {
        role_->x -= kPullStep;
    } else {
        isPulled_ = false;
        role_->isBusy = false;
        effects_.stop(Look::Pulled);
    }
}

void Buff::tickBackToBlue() {
    // Null both when no payment is due and when the role is no player.
    PlayerEntity* player = backToBlue_.isDue() ? asPlayer(role_) : nullptr;
    if (player) {
        player->setMp(player->getMp() + backToBlue_.amount);
        BattleEffects::manaNumber(backToBlue_.amount, player->bodyCentre(), BattleEffects::kEffectDepth);
    }
    if (backToBlue_.timer.tick()) backToBlue_ = {};
}

void Buff::tickDamage(Drip& drip, Look look) {
    constexpr float kAboveHead = 30;
    if (drip.isDue()) {
        role_->setHp(role_->hp - drip.amount);
        const Vec2 point{role_->x, role_->y + role_->z + role_->render->getRoleRenderHeight() + kAboveHead};
        BattleEffects::hurtNumber(drip.amount, point, false, BattleEffects::kEffectDepth);
    }
    if (drip.timer.tick()) {
        // Clears the amount and the count as well, so the next poison or burn waits a full second
        // before its first damage.
        drip = {};
        effects_.stop(look);
    }
}

void Buff::tickDrawnIn() {
    if (!isDrawnIn()) return;
    if (role_->isShown && canBeDrawnIn_) role_->setPosition(attraction_.drag(role_->position()));
    // The time runs on even when the role is not moved, so standing firm uses the pull up and does
    // not put it off.
    drawnIn_.tick();
}

}  // namespace kx
