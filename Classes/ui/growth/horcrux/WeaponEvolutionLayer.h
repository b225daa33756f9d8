// The earlier soul weapon window's evolution page: this stage beside the next, and what the step asks for.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

class WeaponLayer;
struct WeaponDesc;
struct WeaponRequirement;

class WeaponEvolutionLayer : public UITemplat {
public:
    /// The opener is redrawn when this window leaves.
    static WeaponEvolutionLayer* create(WeaponLayer* opener) { return make<WeaponEvolutionLayer>(opener); }
    explicit WeaponEvolutionLayer(WeaponLayer* opener);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    int changeLayerName() override { return LayerId::WeaponEvolution; }

private:
    void redraw();
    void showRequirements(const WeaponDesc& stage);
    /// A material shows its own icon, which opens the item board on where it is won.
    void showRequirementPicture(ui::Widget& place, const WeaponRequirement& row);

    WeakRef<WeaponLayer> opener_;
};

}  // namespace kx
