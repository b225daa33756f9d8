// The soul weapon's window: its eight fate sockets, its upgrade, and its advance with what that asks for.
#pragma once

#include "ui/growth/horcrux/WeaponRules.h"
#include "ui/kit/UITemplat.h"

namespace kx {

class CTableView;
struct ResponseData;

class NewHorcruxLayer : public UITemplat {
public:
    static NewHorcruxLayer* create() { return make<NewHorcruxLayer>(); }

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Horcrux; }

private:
    void makeData();
    bool makeView();
    void fillRequirement(ui::Widget& cell, const WeaponRequirement& row);
    void refreshLeftView();
    void refreshRightView();
    void showLevelAndStats(const WeaponDesc& stage);
    void playOnWeapon(std::string_view effect);

    void onUpgraded(const ResponseData& reply);
    void onAdvanced(const ResponseData& reply);

    std::vector<WeaponRequirement> requirements_;
    Ref<CTableView> table_;
    int levelBeforeUpgrade_ = 0;
};

}  // namespace kx
