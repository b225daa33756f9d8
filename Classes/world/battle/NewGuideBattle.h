// A new player's first battle. It teaches walking, the attack and the skills in turn, and asks nothing of the server.
#pragma once

#include "world/battle/SinglePveBattle.h"

namespace kx {

class NewGuideBattle : public SinglePveBattle {
public:
    enum class Step { None, Move, WalkRight, Attack, Skill, Done };

    void enterBattle() override;
    void onTick(float dt) override;
    void leave() override;
    BattleType getBattleType() const override { return BattleType::Guide; }
    /// One screen wide until the first wave comes.
    float getRightSide() const override;

    Step step() const { return step_; }

protected:
    void nextWave() override;
    void battleEnd() override;

private:
    void nextStep();
    void showTip(const char* picture, Vec2 point);
    void showHandOnJoystick();
    void showHandOnButton(Vec2 point);
    void setNewHandVisible(bool visible);

    Step step_ = Step::None;
    /// Holds the tip, the hand and the arrow, above the controls.
    Ref<Node> hints_;
};

}  // namespace kx
