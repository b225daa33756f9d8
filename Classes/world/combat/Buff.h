// The status effects on one role: what they change, how long they last and what they do each tick. Times are ticks.
#pragma once

#include <vector>

#include "data/PropertyStruct.h"
#include "world/combat/Attraction.h"
#include "world/combat/BuffEffects.h"
#include "world/combat/BuffKind.h"

namespace kx {

class RoleEntity;

/// A state that is given again keeps its values unless the new time is longer than what remains.
/// Nothing can be put on a role that has no hit points.
class Buff {
public:
    /// The arrow on an icon.
    enum class Trend { None = -1, Raise = 0, Cut = 1 };

    struct ShownBuff {
        BuffKind kind;
        int remaining;
        Trend trend;
    };

    /// The role must have its render by now.
    void setRoleEntity(RoleEntity* role);
    /// Ends everything.
    void resSetBuff();
    /// Lets the buff work again after its role's death.
    void revive() { isDead_ = false; }
    /// Ends what would keep a dying role from falling.
    void dieStopEffect();

    void onTick(float dt);
    void onFrame(float dt);

    /// The raises and cuts together.
    PropertyStruct getBuffProperTyStruct() const { return raises_.stats + cuts_.stats; }
    /// The same for one stat. The speeds are whole numbers.
    int statChange(BuffKind kind) const;
    /// The icons, oldest first.
    const std::vector<ShownBuff>& showBuff() const { return shown_; }

    /// Of several changes to one stat in one direction the strongest holds, for the longest time. 0 clears it.
    void setPropChange(BuffKind kind, int value, int time, BuffTarget target);
    /// By a fraction of the role's own stat.
    void setPropChange(BuffKind kind, float fraction, int time, BuffTarget target);

    void setSuperArmor(int time);
    void setFrozen(int time);
    void setVampire(int time, float amount);
    void setBackToBlue(int time, int amount);
    /// Unless `weakened` is `None`, that stat is also cut by `fraction` for the same time.
    void setPoisoning(int time, int damage, BuffKind weakened = BuffKind::None, float fraction = 0);
    void setBurn(int time, int damage, BuffKind weakened = BuffKind::None, float fraction = 0);
    void setShield(int time, int amount);
    void setShieldHp(int value);
    void setCDReduce(int time, float factor);
    void setOfferings(int time);
    void setAttractMonster(int time, Vec2 centre, int range);
    void setActiveAttractMonster(int time);
    void setReboundHurt(int time, float factor);
    void setBeChaos(int time);
    void setBeConfinement(int time);
    void setPull(Vec2 towards);
    void setBeheaded(bool beheaded);

    void cancelFrozen();
    void resetBeChaos();
    void resetBeConfinement();
    /// A role in its rage transformation stands firm against being drawn in.
    void setCanBeDrawnIn(bool can) { canBeDrawnIn_ = can; }

    bool hasSuperArmor() const { return superArmor_.isOn(); }
    bool isFrozen() const { return frozen_.isOn(); }
    bool isPoisoned() const { return poison_.timer.isOn(); }
    bool isBurning() const { return burn_.timer.isOn(); }
    bool isVampire() const { return vampire_.isOn(); }
    bool hasShield() const { return shield_.isOn(); }
    bool hasRebound() const { return rebound_.isOn(); }
    bool hasOfferings() const { return offerings_.isOn(); }
    bool isAttracting() const { return activeAttract_.isOn(); }
    bool isDrawnIn() const { return drawnIn_.isOn(); }
    bool isInChaos() const { return chaos_.isOn(); }
    bool isConfined() const { return confinement_.isOn(); }
    /// Being pulled stuns the role until it arrives.
    bool isPulled() const { return isPulled_; }

    int vampireAmount() const { return static_cast<int>(vampireAmount_); }
    int shieldHp() const { return shieldHp_; }
    float reboundFactor() const { return hasRebound() ? reboundFactor_ : 0; }
    float coolDownCut() const { return coolDownCut_.isOn() ? coolDownFactor_ : 0; }

private:
    class Countdown {
    public:
        bool isOn() const { return remaining_ != 0; }
        /// False when the new time changes nothing.
        bool extend(int time);
        /// True on the tick it ends.
        bool tick() { return remaining_ > 0 && --remaining_ == 0; }

    private:
        int remaining_ = 0;
    };

    /// An amount that is due once a second.
    struct Drip {
        Countdown timer;
        int amount = 0;
        int ticks = 0;

        bool isDue();
    };

    struct StatChanges {
        PropertyStruct stats;
        std::vector<std::pair<BuffKind, int>> remaining;
    };

    bool checkRole();
    /// Starts or extends a state that has an icon and a sound.
    bool begin(Countdown& state, int time, BuffKind kind);
    void beginDamage(Drip& drip, BuffKind kind, int time, int damage, BuffKind weakened, float fraction);
    void show(BuffKind kind, int time, Trend trend);
    void changeStat(BuffKind kind, int value, int time, BuffTarget target);
    void setBuffPropValue(PropertyStruct& stats, BuffKind kind, int value);
    void showCoolDownCut() const;

    void tickStatChanges(BuffTarget target);
    void tickPull();
    void tickBackToBlue();
    void tickDamage(Drip& drip, BuffEffects::Look look);
    void tickDrawnIn();

    RoleEntity* role_ = nullptr;
    bool isDead_ = false;
    BuffEffects effects_;
    std::vector<ShownBuff> shown_;
    StatChanges raises_;
    StatChanges cuts_;

    Countdown superArmor_;
    Countdown frozen_;
    Countdown vampire_;
    float vampireAmount_ = 0;
    Drip backToBlue_;
    Drip poison_;
    Drip burn_;
    Countdown shield_;
    int maxShieldHp_ = 0;
    int shieldHp_ = 0;
    Countdown coolDownCut_;
    float coolDownFactor_ = 0;
    Countdown drawnIn_;
    Attraction attraction_;
    bool canBeDrawnIn_ = true;
    Countdown activeAttract_;
    Countdown offerings_;
    Countdown rebound_;
    float reboundFactor_ = 0;
    Countdown chaos_;
    Countdown confinement_;
    bool isPulled_ = false;
    float pullTargetX_ = 0;
};

}  // namespace kx
