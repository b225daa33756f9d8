/*
 * Fills a place in a layout with a picture built for the call: a number, or the current role in a
 * given outfit.
 */
#include "ui/growth/fashions/FashionView.h"

#include "core/player/RoleProfile.h"
#include "world/render/RoleShow.h"
#include "world/view/EffectManager.h"

namespace kx {

void showFightValue(Node* place, int value) {
    if (!place) return;
    place->removeAllChildren();
    // Anchored at its left edge, so longer numbers grow to the right.
    place->addChild(EffectManager::getImageNumber(value, "shanghai1-%c.png"))->setAnchor({0, 0.5f});
}

void showDressedRole(Node* place, int fashionId) {
    if (!place) return;
    place->removeAllChildren();
    place->addChild(RoleShow::getRoleShow(currentRole().profession, fashionId));
}

}  // namespace kx
