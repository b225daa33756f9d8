// The figures of the city that can be tapped: NPCs with their task markers, and players.
#pragma once

#include <functional>

#include "core/player/TaskManager.h"
#include "world/render/RoleRender.h"

namespace kx {

/// What floats above an NPC. Where several apply, the later one shows.
enum class TaskMarker { None, Running, SideOffered, MainOffered, SideFinished, MainFinished };

TaskMarker taskMarkerOf(int npcId, const TaskList& tasks);

/// Its entity's description is an `NpcDescribe`.
class NpcRender : public BaseRender {
public:
    static NpcRender* create() { return make<NpcRender>(); }
    bool init() override;
    void initRender(BaseEntity* drawn) override;

    void onTick(float dt) override;
    void onFrame(float dt) override;
    bool onTouchBegan(const Touch& touch) override;

    /// A touch has begun on its body.
    std::function<void()> onTapped;

protected:
    void firstUpdate() override;

private:
    int npcId_ = 0;
    TaskMarker wanted_ = TaskMarker::None;
    TaskMarker shown_ = TaskMarker::None;
    Node* marker_ = nullptr;
};

class CityRoleRender : public RoleRender {
public:
    static CityRoleRender* create() { return make<CityRoleRender>(); }
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    /// A touch has begun on its body, at that point of the screen. That touch goes no further, whether or not this is
    /// set.
    std::function<void(Vec2)> onTapped;
};

}  // namespace kx
