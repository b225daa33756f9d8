/*
 * Packs the local role's ticks into a few commands. The latest run stays open in `run_` until
 * something else closes it; closed runs gather in `cmdQueue_` and leave as a batch.
 */
#include "world/city/CityCommands.h"

#include <utility>

namespace kx {
namespace {

using enum NetworkCityCmdEnum;

/// A place travels as x * 1000 + y.
constexpr int kRowsPerColumn = 1000;
constexpr size_t kFullBatch = 10;
constexpr int kTicksBetweenBatches = 150;

}  // namespace

NetworkCityCommand NetworkCityCommand::moveTo(Vec2 place) {
    // (300, 100) becomes 300100. `y` must stay within 0 to 999 or `destination` unpacks another
    // place; fractions are lost.
    return {Move, static_cast<int>(place.x) * kRowsPerColumn + static_cast<int>(place.y)};
}

Vec2 NetworkCityCommand::destination() const {
    return {value / kRowsPerColumn, value % kRowsPerColumn};
}

void CityRecorder::stand(int frame) {
    // 120 ticks of rest become two queued runs of 50 and an open one of 20.
    if (run_.type == Stand && run_.value < NetworkCityCommand::kLongestStand) {
        ++run_.value;
    } else {
        addCmdToQueue(std::exchange(run_, {Stand, 1}), frame);
    }
}

void CityRecorder::move(Vec2 reached, int frame) {
    const NetworkCityCommand before = std::exchange(run_, NetworkCityCommand::moveTo(reached));
    if (before.type != Move) addCmdToQueue(before, frame);
}

void CityRecorder::levelUp(int level, int frame) {
    addCmdToQueue(run_, frame);
    addCmdToQueue({LevelUp, level}, frame);
    // These ticks have just been queued; counting on would tell them twice.
    if (run_.type == Stand) run_.value = 0;
}

void CityRecorder::leave(int frame) {
    addCmdToQueue(std::exchange(run_, {}), frame);
    addCmdToQueue({Leave, 0}, frame, true);
}

void CityRecorder::addCmdToQueue(NetworkCityCommand command, int frame, bool force) {
    if (command.type == Nothing) return;
    cmdQueue_.push_back(command);
    // The time is checked only when a command is added: after a batch at frame 200, runs added at
    // 250 and 300 wait and one at 350 sends all three.
    if (!force && cmdQueue_.size() < kFullBatch && frame - lastSendFrame_ < kTicksBetweenBatches) return;
    lastSendFrame_ = frame;
    send_(std::exchange(cmdQueue_, {}));
}

}  // namespace kx
