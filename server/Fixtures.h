// Ready-made roles, built from the tables so that they follow the pack: fixtures and scripted players.
#pragma once

#include "server/Server.h"

namespace server {

/// Makes the scripted players and whatever else a new world needs. Does nothing to a world that has roles.
void populate(World& world);

/// See Server::installFixture().
Player installFixture(World& world, const std::string& fixture, const std::string& account, int profession);

}  // namespace server
