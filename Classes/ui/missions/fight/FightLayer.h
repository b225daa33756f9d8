// The display over every battle: the fighters' panels, tallies, waves or time left, the buttons and their dialogs.
#pragma once

#include <memory>

#include "engine/ui/Widgets.h"
#include "world/battle/BattleHud.h"

namespace kx {

class BuyTimesTips;
class DigitNumber;
class FBProgress;
class FighterPanels;
class GoEffect;
class PveEndLayer;
// Declared and not defined here, which is enough even though showDialog takes it by value. A
// source that defines or calls showDialog needs the full type.
struct DialogOptions;

class FightLayer : public ui::WidgetLayer, public BattleHud {
public:
    /// Null when one of its layouts cannot be read.
    static FightLayer* create() { return make<FightLayer>(); }
    FightLayer();
    // Defined out of line because FighterPanels is an incomplete type in this header, and the
    // unique_ptr holding it can be destroyed only where the full type is known. The constructor
    // stays out of line for the same member.
    ~FightLayer() override;
    bool init() override;

    /// The leave dialog is open, and holds the battle still.
    bool isAskingToLeave() const;

    void onTick(float dt) override;
    void showLeaveBattle(bool shown) override;
    void showAutoFight(bool shown) override;
    void addGlintAction(bool on) override;
    void showRefusal(Refusal why) override;

    void initFbProgress(int waves) override;
    void setFbProgress(int wave) override;
    void setShowFbProgress(bool shown) override;
    void showGoSign() override;
    void setNumNodeNum(int ticks) override;
    void showCountdown(bool shown) override;

    void setPickUpInfo(DropKind kind, int count, Vec2 worldPoint) override;
    void HidePickUpInfo() override;
    // Takes a pointer where FighterPanels::bufferHandle takes a reference, so a null role must not
    // be passed on to the panels.
    void bufferHandle(RoleEntity* role) override;
    void showBoss(int roleId, bool introduce, std::span<const std::string> buffIds) override;

    void showTipReLife(int freeRevives) override;
    void RemoveTipReLife() override;

    void showKnockOut() override;
    void showVictory(int stars, bool offerRetry, const LocalRewards* rewards) override;
    void showSurvivalEnd(int score) override;
    void showDefeat() override;
    void BattleEndAni(float seconds) override;

private:
    // A tally is built from its icon's name alone; the digits start null and the total at zero.
    struct Tally {
        const char* iconName;
        DigitNumber* digits = nullptr;
        int total = 0;
    };

    void addButtons();
    void addPrompts();
    void addToTally(Tally& tally, int count);
    void showSoundButton(bool isOn);
    void switchSound(bool on);
    void switchAutoFight();
    BuyTimesTips* showDialog(DialogOptions options);
    void askToLeave();
    void leaveBattle();
    void showReviveSeconds();
    void openEndLayer(PveEndLayer* layer);

    ui::Layout* left_ = nullptr;
    ui::Layout* right_ = nullptr;
    // Keeps references to the two layouts it is built with, so it can be made only once left_ and
    // right_ are set, and must be gone before either layout is. As a member, it is destroyed
    // before the base part of this layer.
    std::unique_ptr<FighterPanels> panels_;
    Tally boxes_{"FL_PICKUP_BOX"};
    Tally gold_{"FL_PICKUP_GOLD"};
    GoEffect* goSign_ = nullptr;
    FBProgress* waves_ = nullptr;
    Node* autoBanner_ = nullptr;
    Node* clock_ = nullptr;
    DigitNumber* secondsLeft_ = nullptr;
    bool isClockRed_ = false;
    /// Shown for as long as the offer stands.
    DigitNumber* reviveSeconds_ = nullptr;
    bool isReviveOffered_ = false;
    Ref<PveEndLayer> endLayer_;
};

}  // namespace kx
