// The fights against the stored copy of another player, whose result the server books: the arena's and the ladder's.
#pragma once

#include "engine/base/Notifications.h"
#include "world/battle/VersusBattle.h"

namespace kx {

struct ResponseData;

class RankedBattle : public VersusBattle {
public:
    RankedBattle();
    void leave() override;

protected:
    PlayerEntity* addContender(CtrlMode mode, FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe);
    void onDecided() override;
    virtual Node* createEndLayer(const ResponseData& reply) = 0;

private:
    void NetWorkCallBack(const ResponseData& reply);

    Observers observers_;
    int opponentId_ = -1;
};

/// The arena: the computer drives both fighters.
class AutoPvpBattle : public RankedBattle {
public:
    BattleType getBattleType() const override { return BattleType::Arena; }

protected:
    PlayerEntity* addPlayer(FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe) override;
    Node* createEndLayer(const ResponseData& reply) override;
};

/// The ladder: the player fights by hand.
class SemiAutoPvpBattle : public RankedBattle {
public:
    BattleType getBattleType() const override { return BattleType::Ladder; }

protected:
    PlayerEntity* addPlayer(FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe) override;
    Node* createEndLayer(const ResponseData& reply) override;
};

}  // namespace kx
