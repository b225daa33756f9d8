// The real-time duel. Both clients compute the same fight in lockstep, and only commands travel: one step of the loop
// sends this frame's command, and a later one ticks, once the server has handed back both players' commands.
#pragma once

#include "world/battle/VersusBattle.h"

namespace kx {

/// It reports no result and shows none. When the peer or the socket is gone it waits, until the player leaves.
class PvpBattle : public VersusBattle {
public:
    void enterBattle() override;
    void onTick(float dt) override;
    void leave() override;
    BattleType getBattleType() const override { return BattleType::Duel; }

    void pushMsg(int roleId, int command);

protected:
    PlayerEntity* addPlayer(FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe) override;
};

}  // namespace kx
