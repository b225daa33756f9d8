// What outlives a transaction. Features reach it only through World.
#pragma once

#include <random>

#include "server/Database.h"
#include "server/Sockets.h"
#include "server/Tables.h"
#include "server/Throttle.h"

namespace server {

/// An account that has chosen a role, and has asked for something of late or holds a socket open.
struct Session {
    int roleId = 0;
    Json::Value known;      ///< The role's record as its client has it; each reply carries the difference.
    Json::Value pending;    ///< Sync members waiting for the next reply.
    std::int64_t seen = 0;  ///< Host::ticks at the last request.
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
    /// The seconds of the clock that the server has seen pass: a leap of the clock, such as a machine waking from
    /// sleep or a test's jump, counts as one.
    std::int64_t ticks = 0;
    Throttle throttle;
};

}  // namespace server
