// What outlives a transaction. Features reach it only through World.
#pragma once

#include <random>

#include "server/Database.h"
#include "server/Sockets.h"
#include "server/Tables.h"
#include "server/Throttle.h"

namespace server {

/// An account that has chosen a role since the server started.
struct Session {
    int roleId = 0;
    Json::Value known;    ///< The role's record as its client has it; each reply carries the difference.
    Json::Value pending;  ///< Sync members waiting for the next reply.
};

struct Host {
    explicit Host(Options settings)
        : options(std::move(settings)),
          tables(options.pack, options.tables),
          sockets(options.address),
          database(options.data),
          generator(options.seed ? *options.seed : std::random_device()()) {}

    Options options;
    Tables tables;
    Sockets sockets;
    Database database;
    std::mt19937 generator;
    std::map<std::string, Session> sessions;  ///< By pid.
    Throttle throttle;
};

}  // namespace server
