// The hub world: a wide street with its NPCs, the player's role, other players' roles and their pets.
#pragma once

#include <json/forwards.h>

#include "world/battle/BaseGame.h"

namespace kx {

class CityRoleEntity;
class NpcEntity;
class PetEntity;
struct CityDescribe;
struct CityPacket;

class BaseCity : public BaseGame {
public:
    static BaseCity* create() { return make<BaseCity>(); }

    /// Starts loading; the loading scene then calls `enterCity`. False for a city that the tables lack.
    bool load(int cityId);
    void enterCity();
    void onTick(float dt) override;
    void leave() override;

    BattleType getBattleType() const override { return BattleType::City; }
    float getLeftSide() const override;
    float getRightSide() const override;
    int cityId() const;

    /// Null before the entering and after the leaving.
    CityRoleEntity* ownRole() const;
    /// In the order in which they came, those added since the last tick included.
    const std::vector<Ref<CityRoleEntity>>& otherRoles() const { return others_; }
    const std::vector<NpcEntity*>& npcs() const { return npcs_; }
    NpcEntity* findNpc(int npcId) const;

    /// Each gives null for what the tables lack.
    CityRoleEntity* addPlayer(const CityPacket& who, bool isLocal);
    NpcEntity* addNpc(int npcId, Vec2 place);
    PetEntity* addPet(RoleEntity& owner, int petId);

    /// Takes the other players' packets: the "py" of a sync.
    void dataHandler(const Json::Value& records);
    /// Sends the earliest of the other players away while there are more than the settings allow.
    void RefreshShowPlayer();
    void showLevelUp(CityRoleEntity& role, int level);

    /// The NPC that the local role is walking to; null for none.
    NpcEntity* targetNpc() const { return targetNpc_; }
    /// With `notify` the guide is told.
    void setTargetNpc(NpcEntity* npc, bool notify);
    /// Heads for the NPC, who will answer even if the role stands there already.
    void walkTo(NpcEntity* npc);

private:
    void takePacket(const CityPacket& packet);
    void meetNpcs();
    template <class Entity>
    Entity* admit(Entity* entity);

    const CityDescribe* cityDesc_ = nullptr;
    std::vector<Ref<CityRoleEntity>> others_;
    std::vector<NpcEntity*> npcs_;
    NpcEntity* targetNpc_ = nullptr;
    /// The local role is by an NPC who has answered already. Arriving in the city beside one opens nothing.
    bool nearNpc_ = true;
};

/// The city from its entering to its leaving, also while mission selection covers it; otherwise null.
BaseCity* currentCity();

}  // namespace kx
