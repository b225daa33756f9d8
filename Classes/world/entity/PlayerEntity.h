// A hero in battle: mana, rage, skill and potion cool-downs, the automatic fight and the offer of a revive.
#pragma once

#include <array>
#include <optional>

#include "world/entity/HudBars.h"
#include "world/entity/RoleEntity.h"

namespace kx {

class FighterInfo;
class NetWorkRoleCtrl;
class PlayerAiCtrl;
struct CardDescribe;

enum class CtrlMode {
    Switchable = 0,  ///< By hand, until the automatic fight is switched on.
    Computer = 1,
    Manual = 2,
};

class PlayerEntity : public RoleEntity {
public:
    static constexpr int kSkillSlots = 4;
    static constexpr int kReviveOfferTicks = 300;

    static PlayerEntity* create() { return make<PlayerEntity>(); }
    /// The fighter's profession must have its description.
    void initPlayer(FighterInfo* info, Vec2 place, bool faceLeft, bool local, CtrlMode mode, int loadMode,
                    int initialState);

    void onTick(float dt) override;
    int generateCommand() override;
    void removeCmdRefuse(bool keep) override;
    RoleType getRoleType() const override;
    void destroy() override;

    int getMp() const { return mp_; }
    void setMp(int value);
    /// By a fraction of the maximum, with an effect and a number.
    void addHp(float fraction);
    void addMp(float fraction);
    int getAnger() const { return anger_; }
    /// Adds to the rage, within its limits.
    void setAnger(int delta);

    /// The battle copy of the card in a slot; null when there is none.
    const CardDescribe* cardIn(int slot) const;
    /// Whether a skill slot has a card, has cooled down and can be paid for.
    bool canCast(int slot) const;
    /// Whether the rage command would be granted now.
    bool canRage() const;
    /// False while the local player's last transformation is still on show.
    bool isStageReadyForRage() const;

    /// Also shows or hides the HUD's banner for the local role.
    void setAutoFight(bool on);
    /// Declines the revive.
    void setPlayerDie();

    Ref<FighterInfo> fighter;
    bool isAutoFight = false;
    /// The automatic fight goes for the nearest enemy, as it does between players.
    bool useNewAi = false;
    /// It is being walked to the next part of the stage.
    bool isWalkingOn = false;
    bool isReviveOffered = false;
    /// Ticks left of that offer.
    int reviveTimer = kReviveOfferTicks;

protected:
    void initProperty() override;
    void onHpChanged(int oldHp) override;
    void BeRebornLive() override;

private:
    enum class Spent { Potion, ReviveItem, ReviveForDiamonds };

    /// None for a helper, who has no bars.
    std::optional<HudBars::Bar> hudBar() const;
    void regenerateMana();
    void drinkPotion(int command);
    bool mustWalkOn() const;
    int walkOn();
    int rage();
    int cast(int slot);
    void offerRevive();
    void consumptionItems(Spent spent) const;

    Ref<PlayerAiCtrl> aiCtrl_;
    int mp_ = 0;
    int mpTimer_ = 0;
    int anger_ = 0;
    /// The frames from which each may be used again.
    std::array<int, kSkillSlots> skillCdUntil_{};
    std::array<int, 3> potionCdUntil_{};
};

/// A duellist. It acts on the commands that come back from the server; its own controller only says what to send.
class NetWorkPlayerEntity : public PlayerEntity {
public:
    static NetWorkPlayerEntity* create() { return make<NetWorkPlayerEntity>(); }
    void initPlayer(FighterInfo* info, Vec2 place, bool faceLeft, bool local, int loadMode, int initialState);
    void destroy() override;

    /// What the local player asks for in the coming frame.
    int commandToSend();

    Ref<NetWorkRoleCtrl> netCtrl;

protected:
    int rawCommand() override;
};

/// Null for an entity of another kind.
inline PlayerEntity* asPlayer(BaseEntity* entity) {
    const RoleType type = entity ? entity->getRoleType() : RoleType::Plain;
    return type == RoleType::OwnPlayer || type == RoleType::OtherPlayer ? static_cast<PlayerEntity*>(entity) : nullptr;
}

}  // namespace kx
