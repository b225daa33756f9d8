/*
 * Derives facts about a role from its record, the tables and the world, and gathers what its
 * client is to be told: announce() merges into one waiting sync and push() queues encoded frames,
 * neither sending anything itself.
 */
#include "server/Role.h"

#include "server/Feature.h"
#include "server/Sync.h"
#include "server/Wire.h"

namespace server {

// Here saved_ copies the member state_, since the parameter has been moved from; state_ must
// therefore stay declared before saved_.
Role::Role(World& world, std::string pid, Json::Value state)
    : world_(world), pid_(std::move(pid)), state_(std::move(state)), saved_(state_) {}

Tables& Role::tables() const {
    return world_.tables();
}

int Role::level() const {
    return tables().levelAt(number(key::kExperience), "level");
}

const Json::Value& Role::vip() const {
    return tables().row("vipEx", number(key::kVipLevel), "level");
}

bool Role::isScripted() const {
    return pid_.starts_with(kScriptedPidPrefix);
}

bool Role::isOnline() const {
    return isScripted() || world_.isConnected(*this, Channel::Main);
}

void Role::emit(const Event& event) {
    features().onEvent(*this, event);
}

void Role::announce(const char* syncKey, const Json::Value& value) {
    mergeSync(announced_, object({{syncKey, value}}));
}

void Role::push(int messageId, const Json::Value& data, Channel channel) {
    frames_.emplace_back(channel, encodePush(messageId, object({{"data", data}})));
}

}  // namespace server
