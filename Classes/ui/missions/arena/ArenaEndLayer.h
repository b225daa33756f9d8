// The pop-up that ends a fight in the arena or on the ladder: a banner, what was won or lost, and OK.
#pragma once

#include "ui/kit/Blockers.h"
#include "ui/kit/UITools.h"

namespace kx {

class ArenaEndLayer : public JJLayer {
public:
    enum class Mode { Arena, Ladder };

    /// `points` are prestige in the arena; on the ladder they are its points, which may be lost, and no gold is shown.
    static ArenaEndLayer* create(bool won, int gold, int points, ui::TapHandler onOk, Mode mode);
    bool init() override;
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

private:
    void showGains(int gold, int points, Mode mode);
    void SuccessAni();
    void FailedAni();
    void ShowSureBtnAni();

    Ref<ui::Layout> root_;
    Ref<ui::Widget> panel_;
    Ref<ui::Widget> okButton_;
};

}  // namespace kx
