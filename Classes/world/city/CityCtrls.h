// Who moves the roles of the city: the player, or the record of what another player did.
#pragma once

#include <deque>

#include "world/city/CityCommands.h"
#include "world/control/BaseCtrl.h"

namespace kx {

/// The move that brings a walker to a place; `Stand` once it is close enough.
int stepTowards(Vec2 destination, Vec2 from);

/// Follows the joystick or, while that rests, walks to the city's target NPC.
class LocalRoleCityCtrl : public BaseCtrl {
public:
    static LocalRoleCityCtrl* createWithRole(RoleEntity* role) { return make<LocalRoleCityCtrl>(role); }
    explicit LocalRoleCityCtrl(RoleEntity* driven) { role = driven; }

    int needCommand() override;
};

/// Replays another player's runs. A role that has had none for ten seconds leaves.
class NetworkRoleCityCtrl : public BaseCtrl {
public:
    static constexpr size_t kMostPending = 31;
    static constexpr int kPatienceTicks = 300;

    static NetworkRoleCityCtrl* createWithRole(RoleEntity* role) { return make<NetworkRoleCityCtrl>(role); }
    explicit NetworkRoleCityCtrl(RoleEntity* driven) { role = driven; }

    /// A leave overtakes everything pending. Any other command is dropped when too many wait.
    void addCommand(NetworkCityCommand command);
    int needCommand() override;

private:
    /// What the first pending run asks for at this tick; the run is dropped when that ends it.
    int playFirst();

    std::deque<NetworkCityCommand> pending_;
    int idleTicks_ = kPatienceTicks;
};

}  // namespace kx
