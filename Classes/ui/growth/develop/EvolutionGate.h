// The materials that an evolution takes, and the button that stays shut until they and the level are there.
#pragma once

#include "engine/base/Geometry.h"
#include "ui/growth/develop/GrowthFacts.h"

namespace kx {

class Node;
namespace ui {
class Widget;
}

/// Gives the evolve button the red line that says why it is shut.
void addEvolutionHint(Node* button);
/// Without facts the button is shut, and nothing is said.
void gateEvolution(ui::Widget* button, const std::optional<GrowthFacts>& facts);

/// Makes a row of slots, centred on it, the children of `row`. A tap opens the material's board on `boardHost`.
void showMaterials(Node* row, const std::vector<MaterialInfo>& needs, Node* boardHost, int boardZ);

}  // namespace kx
