// The combo counter at the top right of a battle.
#pragma once

#include "engine/scene/Sprite.h"

namespace kx {

/// It places its parts in screen points, so it belongs at the screen's origin.
class HitsEffect : public Sprite {
public:
    HitsEffect() { setCascadesOpacity(true); }

    void playHits(int count);

private:
    void showPlate(int level);
    void showNumber(int count, int level);

    int shownLevel_ = -1;
    Ref<Sprite> plate_;
    Ref<Sprite> number_;
    Ref<Sprite> whiteNumber_;
};

}  // namespace kx
