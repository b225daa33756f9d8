// What a battle asks of the player's joystick and buttons. The battle control layer overrides all of it; by itself it
// is a joystick that nobody touches.
#pragma once

#include "data/RoleCommand.h"

namespace kx {

struct CardDescribe;

class BattleControls {
public:
    /// How much of the controls the tutorial has revealed.
    enum class Buttons { None = 0, Attack = 1, All = 2 };

    virtual ~BattleControls() = default;

    /// Records a button press in the battle's current frame. The role acts on the last one at the next tick.
    void press(int command, int frame) {
        pendingCommand_ = command;
        pressFrame_ = frame;
    }
    /// What the player asks for at the tick of this frame: the button pressed just before it, or else the joystick.
    int commandAt(int frame) const {
        if (pendingCommand_ != RoleCommand::None && frame == pressFrame_ + 1) return pendingCommand_;
        const Vec2 direction = joystickDirection();
        return RoleCommandUtil::moveCommandOf(static_cast<int>(direction.x), static_cast<int>(direction.y));
    }
    /// Each component is -1, 0 or 1.
    virtual Vec2 joystickDirection() const { return {}; }

    /// The local player exists: build the buttons.
    virtual void beginInit() {}
    /// Before the entities tick.
    virtual void onTick() {}
    virtual void showControls(bool /*shown*/) {}
    virtual void setSkillBtnVisble(Buttons) {}
    /// Slides the controls off the foot of the screen.
    virtual void MoveToDownAni(float /*seconds*/) {}

    virtual void setSkillState(int /*slot*/, bool /*manaEnough*/) {}
    virtual void ResetSkillCD(int /*slot*/, const CardDescribe&) {}
    /// The fraction by which cool-downs are cut from now on.
    virtual void setSkillReduce(float /*cut*/) {}
    virtual void setAngerSkyValue(float /*rage*/) {}

    virtual void ReSetRecoverCD(int /*slot*/, float /*remaining*/, float /*total*/) {}
    virtual void ResetCurRecoverNum(int /*potions*/) {}
    virtual void HideRecoverInfo() {}
    /// The local player has just dropped to half health.
    virtual void SetEatMedicineGuide() {}

private:
    int pendingCommand_ = RoleCommand::None;
    int pressFrame_ = 0;
};

}  // namespace kx
