// Monsters: how they appear, what they carry, and how the last one's death ends a mission.
#pragma once

#include <optional>

#include "data/MissionTables.h"
#include "world/entity/RoleEntity.h"

namespace kx {

class AiCtrl;
class BasePveBattle;
struct AiDesc;

class MonsterEntity : public RoleEntity {
public:
    static MonsterEntity* create() { return make<MonsterEntity>(); }
    /// False, with nothing made, when the placement's role is unknown.
    virtual bool initMonster(const MonsterDesc& placement, Camp side, int loadMode, int initialState);
    /// Hides the monster; after `delay` ticks it rises out of a ring.
    void setShowMonster(int delay);

    void onTick(float dt) override;
    int generateCommand() override;
    void removeCmdRefuse(bool keep) override;
    void goDie(int direction) override;
    void destroy() override;
    RoleType getRoleType() const override;

    /// Null for a monster that only stands.
    const AiDesc* aiDesc() const;
    void setBossHit(int frame) { lastHurtFrame = frame; }

    MonsterDesc monsterDesc;
    int lastHurtFrame = 0;

protected:
    void initProperty() override;
    void onHpChanged(int oldHp) override;

private:
    enum class Entrance { Waiting, Ring, Smoke, Done };

    void initMonsterBuff();
    void announceBoss();
    void takeLoot(LootPool& pool);
    void tickEntrance();
    /// The ring has closed: the monster is there, in a puff of smoke.
    void showMonster_1();
    /// The smoke has cleared.
    void showMonster_2();
    bool isLastToFall(const BasePveBattle& battle) const;

    AiCtrl* ai_ = nullptr;
    Entrance entrance_ = Entrance::Done;
    int entranceTicks_ = 0;
    int ringTicks_ = 0;
    int smokeTicks_ = 0;
    int regenTicks_ = 0;
};

/// Blows itself up, by its first skill, when its fuse has burnt down.
class ExplosiveMonsterEntity : public MonsterEntity {
public:
    static ExplosiveMonsterEntity* create() { return make<ExplosiveMonsterEntity>(); }
    bool initMonster(const MonsterDesc& placement, Camp side, int loadMode, int initialState) override;
    void onTick(float dt) override;

    /// None when its AI names no interval for that skill.
    std::optional<int> fuseTicks;
};

/// Null for an entity of another kind.
inline MonsterEntity* asMonster(BaseEntity* entity) {
    const RoleType type = entity ? entity->getRoleType() : RoleType::Plain;
    const bool isMonster = type == RoleType::Monster || type == RoleType::Elite || type == RoleType::Boss;
    return isMonster ? static_cast<MonsterEntity*>(entity) : nullptr;
}

}  // namespace kx
