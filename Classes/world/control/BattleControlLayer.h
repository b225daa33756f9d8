// The joystick and the buttons of a battle. A press is only recorded: the local role reads it at its next tick.
#pragma once

#include <vector>

#include "world/battle/BattleControls.h"
#include "world/control/ControlLayer.h"

namespace kx {

class ControlSlot;
class FighterInfo;
class PotionSlot;
class RageSlot;
class SkillSlot;
namespace ui {
class ControlButton;
}

/// It is empty until `beginInit`, and ignores what it is told before.
class BattleControlLayer : public ControlLayer, public BattleControls {
public:
    static BattleControlLayer* create() { return make<BattleControlLayer>(); }

    /// What opens a card slot: a rank, else a level. Empty when it needs neither.
    static std::string GetSkillCdLabelValue(int slot);

    Vec2 joystickDirection() const override { return direction(); }
    void beginInit() override;
    void onTick() override;
    void showControls(bool shown) override;
    void setSkillBtnVisble(Buttons revealed) override;
    void MoveToDownAni(float seconds) override;

    void setSkillState(int slot, bool manaEnough) override;
    void ResetSkillCD(int slot, const CardDescribe& card) override;
    void setSkillReduce(float cut) override;
    void setAngerSkyValue(float rage) override;

    /// A time of -1 is left as it is.
    void ReSetRecoverCD(int slot, float remaining, float total) override;
    void ResetCurRecoverNum(int potions) override;
    void HideRecoverInfo() override;
    /// Once per installation: holds the battle still until the potion is tapped.
    void SetEatMedicineGuide() override;

private:
    ui::ControlButton* makeButton(std::string name, std::string_view picture, int command);
    void explainEmptySlot(ControlSlot& place, int slot) const;
    SkillSlot* skillAt(int slot) const;
    void OnSkillClickCall(int command);

    Ref<FighterInfo> fighter_;
    Node* attack_ = nullptr;
    std::vector<SkillSlot*> skills_;
    RageSlot* rage_ = nullptr;
    PotionSlot* potion_ = nullptr;
    /// What is left of a card's cool-down after the buffs' cut.
    float coolDownFactor_ = 1;
};

}  // namespace kx
