// What every fight between two players shares: a minute on the clock, and who has won when it ends.
#pragma once

#include "world/battle/BaseBattle.h"

namespace kx {

class VersusBattle : public BaseBattle {
public:
    void enterBattle() override;
    void onTick(float dt) override;
    static void checkoutCallback() { BattleManager::sharedManager().returnToCity(); }

protected:
    /// One of the two has fallen.
    void battleEnd() override;
    /// The result is known. Called once, however the fight ended.
    virtual void onDecided() {}
    bool hasLocalPlayerWon() const { return hasWon_; }

private:
    void battleTimerEnd();
    void decide(bool won);

    int ticksLeft_ = 60 * kTicksPerSecond;
    bool isEnded_ = false;
    /// Apart from `isWon_`, which the end test goes on rewriting.
    bool hasWon_ = false;
};

}  // namespace kx
