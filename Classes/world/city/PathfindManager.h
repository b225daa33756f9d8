// Sends the player to whatever a task needs: an NPC, the gate of a mission, another city, or a window.
#pragma once

#include <string>

namespace kx {

class NpcEntity;

/// What `target` means, and where the way leads.
enum class PathfindType {
    None = 0,         ///< Cancels.
    Npc = 1,          ///< An NPC's id.
    TaskGiver = 2,    ///< A task's id: to the NPC who offers it.
    TaskTaker = 3,    ///< A task's id: to the NPC who takes it in.
    TaskMission = 4,  ///< A task's id: to the gate, for the mission it asks to be won.
    Undefined = 5,
    Arena = 6,
    ItemSource = 7,  ///< An item's code in `itemId`: to the best mission that drops it.
    TaskWindow = 8,  ///< A task's id: opens the growth window that it is about.
    Trials = 9,
    Seals = 10,
    Mission = 11,  ///< A mission's id.
};

class PathfindManager {
public:
    static constexpr int kNone = -1;

    static PathfindManager& getInstance();

    void findPath(PathfindType type, int target = kNone, std::string itemId = {});
    /// While off, the role does not walk by itself. Switching back on repeats the last request.
    void switchPathFind(bool on);
    bool isOn() const { return isOn_; }
    /// The role has reached this NPC, which ends the way if it led there.
    void findPathEnd(int npcId);

    PathfindType type() const { return type_; }
    /// Each is `kNone` when the way has nothing of that kind.
    int getTargetTask() const;
    int getTargetPve() const;
    int getTargetCity() const;
    int getTargetNpcId() const;
    /// Whom to walk to in the city being shown: the portal, when the way leads to another city. May be null.
    NpcEntity* getTargetNpc() const;

private:
    void walk();
    void goToMission(int missionId);
    void goToSourceOf(std::string itemId);

    PathfindType type_ = PathfindType::None;
    int target_ = kNone;
    std::string itemId_;
    bool isOn_ = true;
};

}  // namespace kx
