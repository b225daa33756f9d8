// The missions that players enter: alone, with a friend's help, or as a party.
#pragma once

#include "world/battle/BasePveBattle.h"

namespace kx {

/// Ends with a rating, which it reports to the server.
class SinglePveBattle : public BasePveBattle {
public:
    /// 1 to 3 stars by the health left; 0 when lost.
    int getScore() const override;

protected:
    void battleEnd() override;
};

/// The friend's fighter is driven by the computer.
class FriendPveBattle : public SinglePveBattle {
protected:
    PlayerEntity* addPlayer(FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe) override;
};

/// A party's dungeon. It has no result of its own.
class MultiPveBattle : public BasePveBattle {};

}  // namespace kx
