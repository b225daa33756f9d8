/*
 * Decides whether an evolve button is open, tells the player what stands in the way, and lays out
 * the materials needed. A button must get its hint from addEvolutionHint before gateEvolution can
 * write to it.
 */
#include "ui/growth/develop/EvolutionGate.h"

#include "core/app/KASound.h"
#include "core/player/BackpackManager.h"
#include "data/TextManager.h"
#include "ui/growth/bag/BoardLayer.h"
#include "ui/growth/develop/GrowthRules.h"
#include "ui/kit/ItemIcon.h"

namespace kx {
namespace {

constexpr auto kHintName = "evolutionHint";
constexpr int kFirstMaterialTag = 120;
constexpr float kMaterialPitch = 170;

}  // namespace

void addEvolutionHint(Node* button) {
    ui::Label* hint = button->addChildAt(ui::Label::create({}, 20, ui::palette::kRed), {0, 50});
    hint->setName(kHintName);
    hint->setVisible(false);
}

void gateEvolution(ui::Widget* button, const std::optional<GrowthFacts>& facts) {
    if (!button) return;
    const std::string_view obstacle = facts ? evolutionObstacle(*facts) : "";
    // An empty obstacle alone is not enough: it also occurs when there are no facts, and then the
    // button must stay shut.
    button->setEnabled(facts && obstacle.empty());
    button->show(kHintName, !obstacle.empty());
    if (!obstacle.empty()) button->setText(kHintName, tr(obstacle));
}

void showMaterials(Node* row, const std::vector<MaterialInfo>& needs, Node* boardHost, int boardZ) {
    if (!row) return;
    // The row is built anew each time, so repeated calls don't stack slots, and an empty list
    // clears it.
    row->removeAllChildren();
    // Three materials start at (1 - 3) * 170 / 2 = -170 and go on to 0 and 170. The float 1.f
    // matters, as the size is unsigned and an integer subtraction would wrap.
    float x = (1.f - needs.size()) * kMaterialPitch / 2;
    for (int tag = kFirstMaterialTag; const auto& [code, count] : needs) {
        ItemIcon* slot = row->addChild(ItemIcon::create(), 0, tag++);
        slot->SetInfo(code, BackpackManager::getInstance().getItemNumber(code), count);
        slot->setAnchor({0.5f, 0.5f});
        slot->setPosition({x, 0});
        // The code is copied, because the list may be gone when the slot is tapped. The host is
        // only a pointer and must outlive the slots.
        slot->SetCallBack([=, material = code] {
            KASound::PlayOtherBtnSound();
            BoardLayer::showSources(boardHost, material, boardZ);
        });
        x += kMaterialPitch;
    }
}

}  // namespace kx
