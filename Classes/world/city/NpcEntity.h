// Someone, or something, that stands in the street: a giver of tasks, the mission gate or the portal to the world map.
#pragma once

#include "world/entity/BaseEntity.h"

namespace kx {

struct NpcDescribe;

class NpcEntity : public BaseEntity {
public:
    /// False, with nothing made, for an unknown NPC.
    bool initNpc(int npcId, Vec2 place);
    const NpcDescribe& getNpcDesc() const;

    RoleType getRoleType() const override { return RoleType::Npc; }
    /// An NPC may stand a little behind the walkable ground.
    float getApproximateY(float wanted) override;

    /// Whether a role that stands there is talking to it.
    bool isWithinReach(Vec2 place) const;
    /// The local role has stopped here: opens what this NPC offers.
    void npcHandler() const;

private:
    void talk(int targetTaskId) const;
};

}  // namespace kx
