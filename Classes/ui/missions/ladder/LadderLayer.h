// The ladder: the role's standing and reports on the left, the search for an opponent on the right.
#pragma once

#include <json/value.h>

#include "ui/kit/UITemplat.h"

namespace kx {

class LadderMatchAni;
struct ResponseData;

class LadderLayer : public UITemplat {
public:
    static LadderLayer* create() { return make<LadderLayer>(); }
    bool init() override;
    void update(float elapsedSeconds) override;
    int changeLayerName() override { return LayerId::Ladder; }
    /// Asks first while an opponent is waiting.
    void closeLayer() override;

private:
    enum class State { Idle, Matching, Matched };

    void InitBtnInfo();
    void addReports();
    void observeReplies();
    void RefreshSelfInfo();
    void RefreshEnemyInfo();
    void RefreshRecoverTimes();
    void RefreshBtnStatus();
    void SetAllBtnDisabled();
    /// Removes the reel, too.
    void enterState(State state);
    void BeginMatchEnemy(bool paid);
    void changeOpponent();
    void onMatched(const ResponseData& reply);

    State state_ = State::Idle;
    /// Both fighters of the last match.
    Json::Value fighters_;
    LadderMatchAni* reel_ = nullptr;
};

}  // namespace kx
