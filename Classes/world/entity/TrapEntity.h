// Barrels, spikes and the like: roles that never move. They can be broken, and may strike by themselves.
#pragma once

#include "world/entity/RoleEntity.h"

namespace kx {

struct TrapDesc;
struct TrapDescribe;

class TrapEntity : public RoleEntity {
public:
    static TrapEntity* create() { return make<TrapEntity>(); }
    /// False, with nothing made, when the placement's trap is unknown.
    bool initTrap(const TrapDesc& placement, Camp side, int loadMode, int initialState);

    int generateCommand() override;
    void processCommand(int command) override;
    void removeCmdRefuse(bool keep) override;
    void attacked(int damage, bool fromRight, const SkillDescribe& skill) override;
    /// A trap ends by playing its first skill.
    void goDie(int direction) override;
    void destroy() override;
    int getDepth() const override;
    RoleType getRoleType() const override { return RoleType::Trap; }

    const TrapDescribe* getRoleDesc() const;

protected:
    void initProperty() override;

private:
    void showDamage();
};

}  // namespace kx
