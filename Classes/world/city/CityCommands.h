// How a walk through the city is told to other players: as runs of standing and of moving, sent in batches.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace kx {

enum class NetworkCityCmdEnum {
    Stand = 0,  ///< For `value` ticks.
    Move = 1,   ///< To the place packed in `value`.
    Leave = 2,
    LevelUp = 3,  ///< To the level `value`.
    Nothing = 4,  ///< Before anything was recorded; never sent.
};

struct NetworkCityCommand {
    /// A longer rest is told as several runs.
    static constexpr int kLongestStand = 50;

    NetworkCityCmdEnum type = NetworkCityCmdEnum::Nothing;
    int value = 0;

    static NetworkCityCommand moveTo(Vec2 place);
    /// Of a move.
    Vec2 destination() const;

    bool operator==(const NetworkCityCommand&) const = default;
};

/// Turns what the local role does, tick by tick, into runs. `frame` is always the world's tick counter.
class CityRecorder {
public:
    using Sender = std::function<void(const std::vector<NetworkCityCommand>&)>;

    explicit CityRecorder(Sender send) : send_(std::move(send)) {}

    void stand(int frame);
    /// A whole walk is told as its last point.
    void move(Vec2 reached, int frame);
    void levelUp(int level, int frame);
    /// Sends everything at once.
    void leave(int frame);

private:
    void addCmdToQueue(NetworkCityCommand command, int frame, bool force = false);

    Sender send_;
    NetworkCityCommand run_;
    std::vector<NetworkCityCommand> cmdQueue_;
    int lastSendFrame_ = 0;
};

}  // namespace kx
