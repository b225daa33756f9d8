// A controller proposes one command a tick for the entity it drives. Here are the base and the two simplest.
#pragma once

#include "data/RoleCommand.h"
#include "engine/base/Object.h"

namespace kx {

class RoleEntity;

class BaseCtrl : public Object {
public:
    virtual int needCommand() { return RoleCommand::None; }
    virtual void destroy() { role = nullptr; }

    /// The role owns its controller, and sets this when it takes it.
    RoleEntity* role = nullptr;
};

class SimpleAiCtrl : public BaseCtrl {
public:
    static SimpleAiCtrl* create() { return make<SimpleAiCtrl>(); }
    int needCommand() override { return RoleCommand::Stand; }
};

/// The player's joystick and buttons in a battle.
class LocalRoleCtrl : public BaseCtrl {
public:
    static LocalRoleCtrl* create() { return make<LocalRoleCtrl>(); }
    int needCommand() override;
};

}  // namespace kx
