// The spirit that trails a role through the city.
#pragma once

#include "world/entity/RoleEntity.h"

namespace kx {

class PetEntity : public BaseEntity {
public:
    /// `petId` is the spirit's stage. False, with nothing made, for an unknown one.
    bool initPet(int roleId, int petId, RoleEntity& owner);

    RoleType getRoleType() const override { return RoleType::Pet; }
    int generateCommand() override;
    void processCommand(int command) override;
    void destroy() override;

private:
    Vec2 placeBehindOwner() const;

    Ref<RoleEntity> owner_;
};

}  // namespace kx
