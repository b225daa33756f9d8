/*
 * Builds the level badge by laying sprites left to right on an empty node, or returns a single
 * mark instead when quality2 is 1 and the level has reached its limit.
 */
#include "ui/kit/LevelPlate.h"

#include "engine/ui/ImageView.h"
#include "world/view/EffectManager.h"

namespace kx {

Node* createLv(int level, int levelLimit, int quality2) {
    if (quality2 == 1 && level >= levelLimit) return ui::ImageView::create("nbk_004.png");

    constexpr int kTighten = -2;
    const auto digits = [](int number) {
        return EffectManager::getImageNumber(number, "icon-number%c.png", "%d", true, kTighten);
    };
    Node* badge = Node::create();
    float x = 0;
    for (Sprite* piece : {Sprite::fromSheet("icon-numberlv.png"), digits(level), Sprite::fromSheet("icon-number11.png"),
                          digits(levelLimit)}) {
        if (!piece) continue;
        piece->setAnchor({0, 0.5f});
        // Neighbours overlap by 2 points, so each piece starts that much early.
        x += badge->addChildAt(piece, {x, 0})->width() + kTighten;
    }
    // Takes back the overlap after the last piece: widths 20, 10, 8 and 16 end at x 46, and the
    // badge is 48 wide.
    badge->setSize({x - kTighten, 0});
    badge->setAnchor(kCentre);
    badge->setScale(0.85f);
    badge->setY(23);
    return badge;
}

}  // namespace kx
