/*
 * Chooses each tick's command for a city role. The local controller puts the joystick before the
 * walk to an NPC. The network controller works through a queue that `addCommand` fills from
 * packets and `playFirst` consumes from the front, one command per tick.
 */
#include "world/city/CityCtrls.h"

#include "world/city/BaseCity.h"
#include "world/city/NpcEntity.h"
#include "world/city/PathfindManager.h"
#include "world/control/ControlLayer.h"
#include "world/view/RoleScenes.h"

namespace kx {
namespace {

constexpr float kCloseEnough = 20;

}  // namespace

int stepTowards(Vec2 destination, Vec2 from) {
    return RoleCommandUtil::getMoveCommand(destination, from, kCloseEnough, kCloseEnough);
}

int LocalRoleCityCtrl::needCommand() {
    PathfindManager& navigation = PathfindManager::getInstance();
    if (const Vec2 stick = BaseGame::scene()->controlLayer()->direction(); stick != Vec2{}) {
        // Touching the stick cancels the automatic walk.
        navigation.findPath(PathfindType::None);
        return RoleCommandUtil::moveCommandOf(static_cast<int>(stick.x), static_cast<int>(stick.y));
    }

    BaseCity& city = *currentCity();
    if (!city.targetNpc() || !navigation.isOn()) return RoleCommand::Stand;
    const int command = stepTowards(city.targetNpc()->position(), role->position());
    // The city now finds the role standing by the NPC, and does the rest.
    if (command == RoleCommand::Stand) city.setTargetNpc(nullptr, false);
    return command;
}

void NetworkRoleCityCtrl::addCommand(NetworkCityCommand command) {
    // Clearing first also guarantees that the leave finds room in the queue.
    if (command.type == NetworkCityCmdEnum::Leave) pending_.clear();
    if (command.type == NetworkCityCmdEnum::Stand) {
        if (command.value < 1) return;
        // Keeps a single received command from holding the role still for longer than a recorder
        // would ever tell.
        command.value = std::min(command.value, NetworkCityCommand::kLongestStand);
    }
    // When 31 wait, the newcomer is dropped and the older ones stay.
    if (pending_.size() < kMostPending) pending_.push_back(command);
}

int NetworkRoleCityCtrl::needCommand() {
    // The 300th tick in a row without a command yields the leave. The count then runs below zero,
    // so it is not given twice.
    if (pending_.empty()) return --idleTicks_ == 0 ? RoleCommand::LeaveCity : RoleCommand::Stand;
    idleTicks_ = kPatienceTicks;
    return playFirst();
}

int NetworkRoleCityCtrl::playFirst() {
    NetworkCityCommand& run = pending_.front();
    int command = RoleCommand::Stand;
    switch (run.type) {
        case NetworkCityCmdEnum::Stand:
            // The count is kept in the queued run itself: a value of 3 gives standing at 3, 2 and
            // 1, and the third tick removes the run.
            if (--run.value > 0) return command;
            break;
        case NetworkCityCmdEnum::Move: {
            // A place off the street would never be reached, and the role would run on the spot for ever.
            const Vec2 place = run.destination();
            command = stepTowards({role->getApproximateX(place.x), role->getApproximateY(place.y)}, role->position());
            // The run stays in front until the role is close enough; the tick that finds it there
            // is spent standing.
            if (command != RoleCommand::Stand) return command;
            break;
        }
        case NetworkCityCmdEnum::Leave: command = RoleCommand::LeaveCity; break;
        case NetworkCityCmdEnum::LevelUp: command = RoleCommand::LevelUp; break;
        case NetworkCityCmdEnum::Nothing: break;
    }
    pending_.pop_front();
    return command;
}

}  // namespace kx
