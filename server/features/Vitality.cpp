// Vitality: the day's small tasks, counted from game events, and the chests that their points open.
#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

constexpr auto kTasks = "vit";
constexpr auto kPoints = "pvit";
constexpr auto kChests = "vitf";
// A task's "s" holds either its progress, counted from 0 up, or one of these marks, which are
// negative so that no count can be mistaken for one.
enum State { kTaken = -1, kNotStarted = -2, kFinished = -3 };
enum Chest { kShut = 0, kReady = 1, kOpened = -1 };

Json::Value& stateOf(Role& role, const Json::Value& task) {
    return role[kTasks][task["type"].asString()]["s"];
}

void count(Role& role, const Event& event) {
    // A role whose day has not been set up by beginDay has no tasks yet, and nothing is counted
    // for it.
    if (role[kTasks].empty()) return;
    for (const auto& task : role.tables().rows("vitality")) {
        if (task["cKey"].asString() != event.kind || role.level() < task["level"].asInt()) continue;
        auto& state = stateOf(role, task);
        if (state.asInt() == kTaken || state.asInt() == kFinished) continue;
        // The max turns kNotStarted (-2) into 0 before adding. With a "step" of 3, single events
        // take the state from -2 to 1, to 2, and then to kFinished rather than 3.
        const int done = std::max(state.asInt(), 0) + event.count;
        state = done >= task["step"].asInt() ? kFinished : done;
    }
}

void takeTask(Call& call) {
    auto& role = call.role;
    const auto& task = call.tables.row("vitality", call.number("type"), "type");
    // The exchange hands back the old state, which decides the outcome: kFinished pays, kTaken is
    // refused as AlreadyTaken, and a count or kNotStarted as NotAllowed.
    const int state = std::exchange(stateOf(role, task), kTaken).asInt();
    require(state == kFinished, state == kTaken ? Code::AlreadyTaken : Code::NotAllowed);
    Amounts gains = rewardsOf(task);
    if (task["exp"].asInt() > 0) gains.push_back({kExperience, task["exp"].asInt()});
    reward(role, gains);

    increase(role[kPoints], task["vitality"].asInt());
    // Chest flags go by the row order of "vitalityReward", the index that openChest receives, so
    // reordering the rows would shift the flags of a running day.
    for (int index = 0; const auto& chest : call.tables.rows("vitalityReward")) {
        auto& flag = role[kChests][index++];
        // Only a shut chest becomes ready; without that test, more points would make an opened
        // chest payable again.
        if (flag.asInt() == kShut && role.number(kPoints) >= chest["vitality"].asInt()) flag = kReady;
    }
}

void openChest(Call& call) {
    const auto& chests = call.tables.rows("vitalityReward");
    const int index = call.numberIn("index", 0, sizeOf(chests) - 1);
    const int flag = std::exchange(call.role[kChests][index], kOpened).asInt();
    require(flag == kReady, flag == kOpened ? Code::AlreadyTaken : Code::NotAllowed);
    reward(call.role, rewardsOf(chests[index]));
}

void beginDay(Role& role) {
    // Writing a state for every row, even those above the role's level, also makes the task record
    // non-empty, which count needs before it counts.
    for (const auto& task : role.tables().rows("vitality")) stateOf(role, task) = kNotStarted;
    role[kPoints] = 0;
    role[kChests] = filledArray(sizeOf(role.tables().rows("vitalityReward")), kShut);
}

// Hooked to onChanged, so it can run many times a day; count passes over the task once it is
// finished or taken.
void offerMonthCard(Role& role) {
    if (role.record()["ac"][0].asInt() > 0) count(role, {"monthCard"});
}

void join(Registry& registry) {
    registry.action("MissionVitalityReceive", takeTask);
    registry.action("VitalityReward", openChest);
    registry.onNewDay += beginDay;
    registry.onEvent += count;
    registry.onChanged += offerMonthCard;
}

const Feature kVitality{"vitality", join};

}  // namespace
}  // namespace server
