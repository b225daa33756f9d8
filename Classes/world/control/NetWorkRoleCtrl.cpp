/*
 * Holds one server command for a duellist in a single slot: the notification fills it under the
 * battle's current frame, and the tick one frame later empties it. A second command for the same
 * frame replaces the first, and each of them ends the local role's wait.
 */
#include "world/control/NetWorkRoleCtrl.h"

#include "core/net/ResponseData.h"
#include "data/JsonUtil.h"
#include "world/battle/BaseGame.h"
#include "world/combat/FighterInfo.h"
#include "world/entity/PlayerEntity.h"

namespace kx {

NetWorkRoleCtrl::NetWorkRoleCtrl(PlayerEntity& player) : rid_(player.fighter->rid) {
    role = &player;
    observers_.add("PvpCmdHandle", [this](const ResponseData& message) { NetWorkCallBack(message); });
}

void NetWorkRoleCtrl::NetWorkCallBack(const ResponseData& message) {
    // A fallen local role still takes its echo, or the battle would wait for ever.
    if (!message.ok() || !(role->isAlive || role->isLocal)) return;
    for (const Json::Value& entry : JsonUtil::elements(message.data, "array")) {
        if (JsonUtil::getIntValue(entry, "rid") != rid_) continue;
        return pushCmd(JsonUtil::getIntValue(entry, "cmd"), JsonUtil::getIntValue(entry, "frame"));
    }
}

void NetWorkRoleCtrl::pushCmd(int command, int frame) {
    if (frame != BaseEntity::getFrame()) return;
    received_ = {frame, command};
    if (role->isLocal) currentWorld()->isWaiting = false;
}

bool NetWorkRoleCtrl::hasCommand() const {
    return received_ && received_->frame == BaseEntity::getFrame();
}

// A command stored in frame 7 is handed out when the counter reads 8. One that is not fetched then
// never matches again and stays until the next overwrites it.
int NetWorkRoleCtrl::needCommand() {
    if (!received_ || received_->frame != BaseEntity::getFrame() - 1) return RoleCommand::None;
    return lastCmd = std::exchange(received_, std::nullopt)->command;
}

void NetWorkRoleCtrl::destroy() {
    // Unsubscribes first, because the callback reads the role.
    observers_.clear();
    BaseCtrl::destroy();
}

}  // namespace kx
