// What waits for a role's next poll: chat lines, other players' steps.
#pragma once

#include "server/World.h"

namespace server {

/// Keeps the newest entries only, since a client may never come for them.
class Inbox {
public:
    Inbox(Role& role, const std::string& kind) : Inbox(role.world(), role.id(), kind) {}
    /// For a role that need not be loaded.
    Inbox(World& world, int roleId, const std::string& kind)
        : entries_(world.transient(kind + std::to_string(roleId))) {}

    void add(const Json::Value& entry) {
        entries_.append(entry);
        if (Json::Value oldest; entries_.size() > kCapacity) entries_.removeIndex(0, &oldest);
    }

    Json::Value takeAll() { return entries_.isNull() ? array() : std::exchange(entries_, array()); }

private:
    static constexpr unsigned kCapacity = 50;

    Json::Value& entries_;
};

}  // namespace server
