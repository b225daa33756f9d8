// The ladder's two shows: the reel that searches for an opponent, and the intro before the fight.
#pragma once

#include <json/value.h>

#include <array>

#include "ui/kit/UITools.h"

namespace kx {

/// A profession's figure for the opponent's panel; an empty name for one that has none.
struct LadderPortrait {
    std::string picture;
    float scale = 1;
};
LadderPortrait ladderPortrait(int profession);

/// It speeds up until it is told the result, brakes, swings back onto the opponent and posts "RefreshMatchInfo".
class LadderMatchAni : public Layer {
public:
    static LadderMatchAni* create() { return make<LadderMatchAni>(); }
    bool init() override;
    void update(float elapsedSeconds) override;

    void setInfor(bool resolved, int profession);
    void StopMatchAni();

private:
    void SetBoundleBackAni();

    std::array<Node*, 3> pictures_{};
    /// Null until the result is known.
    Node* opponent_ = nullptr;
    float elapsed_ = 0;
    float speed_ = 1;
    float deceleration_ = 0;
    int bounces_ = 0;
};

/// It takes every touch, and starts the battle when it is over.
class LadderAnimation : public Layer {
public:
    static LadderAnimation* create() { return make<LadderAnimation>(); }
    void setInfo(const Json::Value& fighters);

private:
    void slideInFighter(int index);
    void showVS();
    void showEff();
    void endEff();
    void overAnimation();

    Json::Value fighters_;
};

}  // namespace kx
