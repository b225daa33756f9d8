// What the HUD shows of the role: portrait, level, power, VIP badge, purse, stamina and experience.
#pragma once

#include "engine/ui/Layout.h"

namespace kx {

class BloodBar;

/// The roll of a power gained, on the HUD for a moment, under this name.
constexpr std::string_view kFightRollName = "fightValueRoll";

class RoleStatus : public Node {
public:
    /// Fills in the widgets of "MainLeftLayer.json". The experience bar is its own.
    static RoleStatus* create(ui::Layout* layout) { return make<RoleStatus>(layout); }
    explicit RoleStatus(ui::Layout* layout) : layout_(layout) {}
    bool init() override;
    void onEnter() override;

    /// Gold, diamonds, stamina and experience.
    void RefreshMoney();
    void RefreshFight();

private:
    void RefreshRoleInfo();
    void RefreshExp();
    void refreshLevel();
    void upDateVipInfo();
    void upFightChange(bool rose);
    void rollPowerGain();
    /// Replaces the child with that tag.
    void putOn(std::string_view widget, int tag, Node* content, Vec2 position);

    Ref<ui::Layout> layout_;
    Ref<BloodBar> experience_;
    WeakRef<Node> roll_;
};

}  // namespace kx
