#include "ui/growth/bag/Selection.h"

#include "world/view/EffectManager.h"

namespace kx {

void addSelection(Node* screen, int z) {
    screen->addChild(EffectManager::getInstance().getAnimEffect("bagSelect", 0), z, kSelectionTag)->setVisible(false);
}

void showSelection(Node* screen, const Node& slot) {
    Node* highlight = screen->childByTag(kSelectionTag);
    if (!highlight) return;
    highlight->setPosition(screen->toLocal(slot.worldPosition()));
    highlight->setVisible(true);
}

void hideSelection(Node* screen) {
    if (Node* highlight = screen ? screen->childByTag(kSelectionTag) : nullptr) highlight->setVisible(false);
}

}  // namespace kx
