// A boss's arrival: a blinking warning and then, with the battle held still, a cut-in with its name, skills and buffs.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace kx {

class FightLayer;
struct MonsterShowDesc;

class BossShowLayer : public Layer {
public:
    /// The introduction follows the warning, so without that nothing plays.
    static void showBoss(int roleId, bool warning, bool introduction, std::vector<std::string> buffIds,
                         FightLayer& hud);

    /// Without an `introduction` it only warns.
    BossShowLayer(const MonsterShowDesc* introduction, std::vector<std::string> buffIds, FightLayer& hud)
        : introduction_(introduction), buffIds_(std::move(buffIds)), hud_(hud) {}

private:
    /// How far a piece of the cut-in moves as it comes, while it stays, and as it goes.
    struct Sweep {
        Vec2 in;
        Vec2 drift;
        Vec2 out;
    };

    void ActionWarning();
    void showWarningEnd();
    void ActionBoss();
    void ShowBossOver();
    void sweep(Node* piece, Vec2 start, int z, const Sweep& path);
    Node* makePlate() const;

    const MonsterShowDesc* introduction_;
    std::vector<std::string> buffIds_;
    FightLayer& hud_;
};

}  // namespace kx
