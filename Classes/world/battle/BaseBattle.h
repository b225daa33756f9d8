// The frame of every battle: its fighters, the order of a tick, the end test, and the rules of hitting.
#pragma once

#include "world/battle/BaseGame.h"
#include "world/battle/BattleControls.h"
#include "world/battle/BattleHud.h"
#include "world/battle/BattleManager.h"

namespace kx {

class BasePveBattle;
class SkillEntity;
enum class CtrlMode;
struct PveDesc;

class BaseBattle : public BaseGame {
public:
    /// Starts loading; the loading scene then calls `enterBattle`. False when the level, its background, a fighter's
    /// profession or the player's own fighter is missing.
    virtual bool load(int levelId, const FighterList& fighters);
    virtual void enterBattle();
    void onTick(float dt) override;
    void leave() override;
    float getRightSide() const override;
    virtual int getScore() const { return 0; }
    virtual BasePveBattle* asPve() { return nullptr; }

    /// The scene's HUD and control layer introduce themselves before the battle is entered. They must stay until it
    /// is left, or withdraw with null.
    void setHud(BattleHud* shown) { hud_ = shown; }
    void setControls(BattleControls* shown) { controls_ = shown; }
    BattleHud& hud() { return hud_ ? *hud_ : noHud_; }
    BattleControls& controls() { return controls_ ? *controls_ : noControls_; }

    PlayerEntity* localPlayer() const;
    const PveDesc& pveDesc() const { return *pveDesc_; }
    const FighterList& fighters() const { return fighters_; }
    /// The end test has been true.
    bool isOver() const { return isOver_; }
    bool isWon() const { return isWon_; }
    /// Neither paused nor in slow motion.
    bool isAtNormalSpeed() const;
    void makeInvincible(Camp camp);

    // The rules of hitting, in world/combat/HitTest.cpp and SkillCasting.cpp.

    /// Fires the skill of every entity whose animation is at a frame with an event.
    void battleProcess();
    /// False when nothing could be tried: no such skill, no owner on show, or no attack box.
    bool battleProcessForSkill(int skillId, BaseEntity& attacker);
    /// One blow, from the dodge to the rebound. True when it landed.
    bool attackCalc(BaseEntity& hitter, RoleEntity& target, const SkillDescribe& skill, Vec2 hitPoint);
    /// A blow that pulls the target to its owner and does no harm. True when it took hold.
    bool controlCalc(BaseEntity& hitter, RoleEntity& target);
    /// Conjures what the skill throws; null is ignored. `hits` counts the roles struck by the blow that set it off,
    /// and `value` is the bonus damage of a monster's offering.
    void processSkill(BaseEntity& caster, const SkillDescribe* skill, int hits, int value = -1);
    /// With the owner's facing and camp. Null for a skill that has no animations.
    SkillEntity* addSkill(BaseEntity& owner, int skillId, Vec2 point, int delay, bool canFlyOut, int slot);

protected:
    /// Asked after every tick; it also sets `isWon_`.
    virtual bool isBattleOver();
    /// Called once, by the tick after the end test was first true.
    virtual void battleEnd();
    virtual PlayerEntity* addPlayer(FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe);
    /// `addPlayer` with a choice of who is in control.
    PlayerEntity* addPlayerWith(CtrlMode mode, FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe);
    /// Brings in a hero that has been set up: it is shown, and its transformation is loaded.
    void admitPlayer(PlayerEntity* player);
    /// Brings in an entity whose sheets may still be loading, so that their timing cannot decide a fight.
    void addLoaded(BaseEntity* entity);

    bool isOver_ = false;
    bool isWon_ = false;
    /// Once set, the fall of the players' camp no longer ends the battle.
    bool isDecided_ = false;

private:
    void placeFighters();
    int strikeAll(BaseEntity& attacker, RoleEntity& owner, const SkillDescribe& skill, const Rect& attackBox);
    void rewardHit(RoleEntity& owner, RoleEntity& target, Vec2 point);

    const PveDesc* pveDesc_ = nullptr;
    FighterList fighters_;
    bool isEndHandled_ = false;
    BattleHud* hud_ = nullptr;
    BattleControls* controls_ = nullptr;
    BattleHud noHud_;
    BattleControls noControls_;
};

/// Null in the city.
BaseBattle* currentBattle();

}  // namespace kx
