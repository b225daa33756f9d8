// The end of a survival battle: its score, and face-down rewards of which the player turns over those that were won.
#pragma once

#include "ui/missions/fight/PveEndLayer.h"

namespace kx {

class SurvivalEndWinLayer : public PveEndLayer {
public:
    static SurvivalEndWinLayer* create() { return make<SurvivalEndWinLayer>(); }

private:
    class RewardCard;

    void dataHandler(const ResponseData& reply) override;
    void showResult() override;
    void showStar() override {}
    void clickCard(RewardCard& card);
    /// With no pick left, turns the other cards and offers the way out.
    void showPicksLeft();

    /// The first `picks_` of the rewards are those that the server has granted, whichever cards are chosen.
    int picks_ = 0;
    int picked_ = 0;
    std::vector<RewardCard*> cards_;
};

/// Falling short of the full score ends the same way.
class SurvivalEndLoseLayer : public SurvivalEndWinLayer {
public:
    static SurvivalEndLoseLayer* create() { return make<SurvivalEndLoseLayer>(); }
};

}  // namespace kx
