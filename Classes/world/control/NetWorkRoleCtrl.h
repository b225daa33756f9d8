// Drives a duellist by the commands that the server hands to both clients, one a frame.
#pragma once

#include <optional>

#include "engine/base/Notifications.h"
#include "world/control/BaseCtrl.h"

namespace kx {

class PlayerEntity;
struct ResponseData;

class NetWorkRoleCtrl : public BaseCtrl {
public:
    static NetWorkRoleCtrl* createWithRole(PlayerEntity& player) { return make<NetWorkRoleCtrl>(player); }
    explicit NetWorkRoleCtrl(PlayerEntity& player);

    /// The tick that leaves a frame carries out the command stored under it.
    int needCommand() override;
    void destroy() override;

    /// Keeps a command for the battle's current frame, and drops any other. The local role's ends the battle's wait.
    void pushCmd(int command, int frame);
    /// Whether the current frame has its command.
    bool hasCommand() const;

    int lastCmd = RoleCommand::None;

private:
    struct FrameCommand {
        int frame;
        int command;
    };

    void NetWorkCallBack(const ResponseData& message);

    int rid_;
    std::optional<FrameCommand> received_;
    Observers observers_{this};
};

}  // namespace kx
