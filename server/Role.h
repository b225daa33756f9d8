// One role, for the length of a transaction.
#pragma once

#include "server/Events.h"
#include "server/Json.h"
#include "server/Keys.h"
#include "server/Server.h"

namespace server {

class Tables;

/// The record is the login reply's "player" object, under its wire keys. Change it freely: it is saved when the
/// transaction commits, and the role's client gets the matching sync with its next reply.
class Role {
public:
    Role(World& world, std::string pid, Json::Value state);
    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

    World& world() const { return world_; }
    Tables& tables() const;

    Json::Value& operator[](const char* key) { return state_["record"][key]; }
    const Json::Value& record() const { return state_["record"]; }
    int number(const char* key) const { return record()[key].asInt(); }
    /// A feature's private notes on this role: saved with it, never sent.
    Json::Value& books(const char* feature) { return state_["books"][feature]; }

    int id() const { return number(key::kId); }
    const std::string& pid() const { return pid_; }
    std::string name() const { return record()[key::kName].asString(); }
    int profession() const { return number(key::kProfession); }
    int level() const;
    /// The row of the VIP table for the role's VIP level.
    const Json::Value& vip() const;
    bool hasModule(int module) const { return record()[key::kModules][module].asInt() == 1; }

    /// One of the players the server itself acts for.
    bool isScripted() const;
    /// Its client holds the main socket open. Scripted players are always online.
    bool isOnline() const;

    void emit(const Event& event);
    /// Adds a member that is no part of the record, such as "timeList", to the role's next sync. Arrays are
    /// appended to what is waiting, and the numbers of objects added to it. Dropped when nobody plays the role.
    void announce(const char* syncKey, const Json::Value& value);
    /// Sends {"data": data} on one of the role's sockets, if it is open, once the transaction has committed.
    void push(int messageId, const Json::Value& data, Channel channel = Channel::Main);

private:
    friend class World;

    World& world_;
    std::string pid_;
    Json::Value state_;
    Json::Value saved_;
    Json::Value announced_;
    std::vector<std::pair<Channel, std::string>> frames_;
};

/// The pids of scripted players begin with this; no account's does.
constexpr std::string_view kScriptedPidPrefix = "npc";

}  // namespace server
