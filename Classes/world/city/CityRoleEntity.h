// A player's role in the city: the local one, whose steps are recorded for the others, or one of those others.
#pragma once

#include <optional>

#include "world/city/CityCommands.h"
#include "world/entity/RoleEntity.h"

namespace kx {

class CityRoleRender;
class PetEntity;
struct CityPacket;

class CityRoleEntity : public RoleEntity {
public:
    /// The detail at which the city loads its figures: standing and running.
    static constexpr int kLoadMode = 1;

    /// Takes who it is, its suit, title and place from `who`. False, with nothing made, for an unknown profession.
    bool initCityRole(const CityPacket& who, BaseCtrl* controller, bool local);

    RoleType getRoleType() const override { return RoleType::CityRole; }
    int getTitle() const override { return title_; }
    void processCommand(int command) override;
    /// Its pet goes with it.
    void destroy() override;

    /// These two tell the other players, when it is the local role.
    void leave();
    void upgrade(int newLevel);

    // Each of these does nothing when the role looks so already.
    void changeTitle(int titleId);
    void changeSuit(int suit);
    void changeWeaponLevel(int stage) { weaponLevel = stage; }
    /// An id of 0, -1 or of no known pet shows none.
    void showPet(int id);
    void hidePet() { showPet(0); }
    PetEntity* pet() const { return pet_; }

    /// The server's id of the role; `roleId` is its profession.
    int cityRoleId = 0;
    std::string pid;
    int weaponLevel = 0;

protected:
    void initRender() override;

private:
    CityRoleRender& figure() const;
    void send(const std::vector<NetworkCityCommand>& batch) const;
    void onTapped(Vec2 finger) const;

    int title_ = 0;
    int petId_ = 0;
    Ref<PetEntity> pet_;
    /// Only the local role has one.
    std::optional<CityRecorder> recorder_;
};

}  // namespace kx
