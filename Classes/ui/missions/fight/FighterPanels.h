// The top corners of the fight HUD: the player's portrait, bars and buffs on the left, and an enemy's on the right.
#pragma once

#include <array>

#include "engine/base/Notifications.h"
#include "engine/ui/Widgets.h"

namespace kx {

class BloodBar;
class DigitNumber;
class FlashBloodBar;
class RoleEntity;
struct ResponseData;

/// Puts a number in level digits where the layout has an empty label for it.
DigitNumber* addDigitsTo(ui::Layout& layout, std::string_view labelName);

/// A row of icons for the newest buffs of one role.
class BuffIcons {
public:
    /// `prefix` starts the names of the row's widgets.
    BuffIcons(ui::Layout& layout, std::string_view prefix);
    ~BuffIcons();

    void follow(RoleEntity* role);
    /// Lets go of a role that has fallen.
    void refresh();

private:
    struct Slot {
        ui::Widget* icon = nullptr;
        ui::Widget* arrow = nullptr;
    };

    std::array<Slot, 4> slots_;
    Ref<RoleEntity> role_;
};

/// It follows the fighters' "PostReduceBlood" and "PostReduceMagic" for as long as it lives.
class FighterPanels {
public:
    /// The layouts must outlive it.
    FighterPanels(ui::Layout& left, ui::Layout& right);

    void bufferHandle(RoleEntity& role);
    void onTick();
    /// Shows or hides the panel of a lesser monster. False while a boss or an opponent has its place.
    bool setVisibleBadGuy(bool shown);

private:
    void onHealth(const ResponseData& event);
    void onMana(const ResponseData& event);
    void introduce(const ResponseData& event);
    void showRivalPanel(std::string_view panelName, const ResponseData& event);

    ui::Layout& left_;
    ui::Layout& right_;
    /// By `HudBars::Bar`, less one.
    std::array<FlashBloodBar*, 4> health_{};
    BloodBar* playerMana_ = nullptr;
    BloodBar* opponentMana_ = nullptr;
    DigitNumber* bossLevel_ = nullptr;
    DigitNumber* opponentLevel_ = nullptr;
    BuffIcons playerBuffs_;
    BuffIcons enemyBuffs_;
    bool isRivalShown_ = false;
    bool isEnemyShown_ = false;
    Observers observers_;
};

}  // namespace kx
