/*
 * Makes a pet follow its owner by the same command cycle as other entities: generateCommand picks
 * a step towards a spot behind the owner, and processCommand carries it out. initPet must succeed
 * first, because both read owner_ without a check.
 */
#include "world/city/PetEntity.h"

#include "data/RoleTables.h"
#include "world/city/CityCtrls.h"
#include "world/city/CityRoleEntity.h"
#include "world/render/BaseRender.h"

namespace kx {
namespace {

constexpr float kDistanceBehind = 100;
/// Per tick.
constexpr Vec2 kSpeed{12, 5};

}  // namespace

bool PetEntity::initPet(int roleId, int petId, RoleEntity& owner) {
    desc = GodDescLib::getGodDescWithLoad(roleId, petId, CityRoleEntity::kLoadMode);
    if (!desc) return false;
    isTargetable = EntityKind::Pet;
    // Needed before placeBehindOwner below, which reads it.
    owner_ = &owner;
    state = RoleState::Standing;
    isFaceLeft = owner.isFaceLeft;
    setPosition(placeBehindOwner());
    setRender(PetRender::create());
    render->getBodySprite()->setName("pet:" + owner.name);
    return true;
}

Vec2 PetEntity::placeBehindOwner() const {
    // With the owner at x 500 and facing() at 1, the spot is x 400; when the owner turns round, it
    // jumps to the other side.
    return owner_->position() - Vec2{owner_->facing() * kDistanceBehind, 0};
}

int PetEntity::generateCommand() {
    // With its owner's back to the end of the street, that place is out of reach.
    const Vec2 place = placeBehindOwner();
    return stepTowards({getApproximateX(place.x), place.y}, position());
}

void PetEntity::processCommand(int command) {
    if (!RoleCommandUtil::isMoveCmd(command)) {
        state = RoleState::Standing;
        // A pet at rest looks where its owner looks.
        isFaceLeft = owner_->isFaceLeft;
        return;
    }
    const Vec2 direction{RoleCommandUtil::dxOf(command), RoleCommandUtil::dyOf(command)};
    x += direction.x * kSpeed.x;
    y += direction.y * kSpeed.y;
    // A purely vertical step keeps the old facing.
    if (direction.x != 0) isFaceLeft = direction.x < 0;
    state = RoleState::Running;
}

void PetEntity::destroy() {
    // Lets go of the owner before the base class tears down the rest.
    owner_ = nullptr;
    BaseEntity::destroy();
}

}  // namespace kx
