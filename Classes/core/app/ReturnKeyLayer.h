// The back key: asks whether to quit the game. It listens for the life of the process and is in no scene.
#pragma once

#include "engine/base/Object.h"

namespace kx {

class BuyTimesTips;

class ReturnKeyLayer : public Object {
public:
    static ReturnKeyLayer* create() { return make<ReturnKeyLayer>(); }

    /// The key does nothing until this is called: the dialog needs the texts and the interface's pictures.
    static void enable() { enabled_ = true; }

    void onBackKey();

private:
    void onBtnClick();

    static inline bool enabled_ = false;
    Ref<BuyTimesTips> dialog_;
};

}  // namespace kx
