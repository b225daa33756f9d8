/*
 * Gives a role in the city its identity, look and pet, and carries out the commands of its
 * controller. On the local role, each step carried out is also passed to a recorder, whose batches
 * come back through `send` and go to the server. Other players' roles have no recorder, so the
 * same methods run on them without sending anything.
 */
#include "world/city/CityRoleEntity.h"

#include "core/net/CityPacket.h"
#include "core/net/KAAction.h"
#include "engine/base/Log.h"
#include "world/city/BaseCity.h"
#include "world/city/CityScreens.h"
#include "world/city/PetEntity.h"
#include "world/render/CityRenders.h"

namespace kx {

bool CityRoleEntity::initCityRole(const CityPacket& who, BaseCtrl* controller, bool local) {
    name = who.roleName;
    cityRoleId = who.roleId;
    pid = who.pid;
    isLocal = local;
    title_ = who.titleId;
    // The callback holds `this`, so the recorder must not outlive the role; as a member it cannot.
    if (isLocal) recorder_.emplace([this](const auto& batch) { send(batch); });
    return initRole(who.profession, who.fashionId, who.level, {who.x, who.y}, who.facing, Camp::Players, controller,
                    kLoadMode, RoleState::Standing);
}

void CityRoleEntity::initRender() {
    setRender(CityRoleRender::create());
    figure().getBodySprite()->setName(isLocal ? "hero" : "player:" + name);
    figure().onTapped = [this](Vec2 finger) { onTapped(finger); };
}

CityRoleRender& CityRoleEntity::figure() const {
    // Valid only after `initRender`, which installs a render of this type.
    return static_cast<CityRoleRender&>(*render);
}

void CityRoleEntity::onTapped(Vec2 finger) const {
    if (!isLocal) CityScreens::openPlayerMenu(*this, finger);
    logLine("CityRoleRender %d", cityRoleId);
}

void CityRoleEntity::processCommand(int command) {
    if (command == RoleCommand::LevelUp) return;
    if (command == RoleCommand::LeaveCity) {
        // Only a mark: `BaseCity::onTick` later drops the role from its list.
        isAlive = false;
        return;
    }
    RoleEntity::processCommand(command);
    if (!recorder_) return;
    if (command == RoleCommand::Stand) recorder_->stand(getFrame());
    // Recorded after the base class has carried out the move, so that `position()` is the place
    // reached.
    if (RoleCommandUtil::isMoveCmd(command)) recorder_->move(position(), getFrame());
}

void CityRoleEntity::send(const std::vector<NetworkCityCommand>& batch) const {
    std::vector<CityPacketCommand> commands;
    for (const NetworkCityCommand& command : batch) commands.push_back({static_cast<int>(command.type), command.value});
    // Place and facing are those at the time of sending, not of the recorded commands.
    KAAction::SendCityCmd(commands, x, y, isFaceLeft);
}

void CityRoleEntity::destroy() {
    hidePet();
    RoleEntity::destroy();
}

void CityRoleEntity::leave() {
    if (recorder_) recorder_->leave(getFrame());
}

void CityRoleEntity::upgrade(int newLevel) {
    level = newLevel;
    figure().changeLevel(level);
    if (recorder_) recorder_->levelUp(level, getFrame());
}

void CityRoleEntity::changeTitle(int titleId) {
    if (std::exchange(title_, titleId) != titleId) figure().changeTitle(titleId);
}

void CityRoleEntity::changeSuit(int suit) {
    // Repeated packets with the same suit stop here and load nothing.
    if (std::exchange(animVariant, suit) == suit) return;
    desc->load(kLoadMode, true, suit);
    render->setAnimDirty(true);
}

void CityRoleEntity::showPet(int id) {
    id = std::max(id, 0);
    // The id is remembered even if `addPet` gives null, so an unknown pet is not tried again with
    // every packet.
    if (std::exchange(petId_, id) == id) return;
    if (pet_) pet_->isAlive = false;
    // An id of 0 never asks for the city, so `destroy` can hide the pet when `currentCity()` is
    // already null.
    pet_ = id != 0 ? currentCity()->addPet(*this, id) : nullptr;
}

}  // namespace kx
