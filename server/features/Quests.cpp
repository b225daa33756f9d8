/*
 * Runs quests from offer to reward. A quest in progress has a state in the role's journal, either
 * a count of steps from 0 up or a negative TaskState; once handed in, it leaves the journal and
 * its id joins the completed list in the books. offerDueQuests adds quests after changes to a
 * role, advanceQuests moves their counts on events, and handIn completes and pays them. Changes of
 * state during play are emitted as events for other features.
 */
#include "server/features/Quests.h"

#include <algorithm>

#include "server/Economy.h"
#include "server/Feature.h"
#include "server/features/Missions.h"

namespace server {
namespace {

constexpr int kMainQuest = 1;
constexpr int kSideQuest = 2;

Json::Value& completed(Role& role) {
    return role.books("quests")["completed"];
}

/// Null when the quest is not in the role's journal.
const Json::Value& stateOf(const Role& role, const Json::Value& id) {
    return role.record()[key::kQuests][id.asString()]["s"];
}

void setState(Role& role, const Json::Value& id, int state) {
    role[key::kQuests][id.asString()]["s"] = state;
}

/// Tells the other features when a quest's goal has just been reached.
void advanceState(Role& role, const Json::Value& id, int state) {
    // Compared before the write replaces the old state. advanceQuests also passes finished quests
    // through here, and they must not be announced again.
    const bool finishes = state == kTaskFinished && stateOf(role, id) != kTaskFinished;
    setState(role, id, state);
    if (finishes) role.emit({event::kQuestFinished, id.asString()});
}

/// An errand is done on arrival, and the story never asks for a mission again that the player has run ahead to.
void start(Role& role, const Json::Value& quest) {
    // Holds for main quests with a single step. One that asks for three wins starts from 0 even if
    // the mission was passed before.
    const bool passedAlready = quest["type"] == kMainQuest && quest["cKey"] == event::kMissionPassed &&
                               quest["maxStep"].asInt() <= 1 && hasPassedLevel(role, quest["targetId"].asInt());
    role.emit({event::kQuestAccepted, quest["id"].asString()});
    advanceState(role, quest["id"], quest["cKey"] == "clientSubmit" || passedAlready ? kTaskFinished : 0);
}

bool isDue(Role& role, const Json::Value& quest) {
    // A prerequisite of 0 or less stands for none, and an empty list is met at once.
    return (quest["type"] == kMainQuest || quest["type"] == kSideQuest) &&
           !hasCompletedQuest(role, quest["id"].asInt()) &&
           std::ranges::all_of(quest["preQuestId"], [&](const Json::Value& before) {
               return before.asInt() <= 0 || hasCompletedQuest(role, before.asInt());
           });
}

void offerDueQuests(Role& role) {
    const int level = role.level();
    for (const auto& quest : role.tables().rows("quest")) {
        const auto& state = stateOf(role, quest["id"]);
        // Looks only at quests that are new or were waiting for a level, so those offered, running
        // or finished are not reset. A main quest of level 10 is stored as -2 at level 8 and
        // becomes -1 at level 10; a side quest starts right then.
        if ((!state.isNull() && state != kTaskNeedsLevel) || !isDue(role, quest)) continue;
        if (level < quest["level"].asInt()) {
            setState(role, quest["id"], kTaskNeedsLevel);
        } else if (quest["type"] == kMainQuest) {
            setState(role, quest["id"], kTaskOffered);
            role.emit({event::kQuestOffered, quest["id"].asString()});
        } else {
            start(role, quest);  // NPCs list main quests only, so nobody could give it.
        }
    }
}

void advanceQuests(Role& role, const Event& event) {
    // getMemberNames returns a copy of the ids, so the loop does not depend on the journal staying
    // unchanged while advanceState emits events.
    for (const auto& id : role[key::kQuests].getMemberNames()) {
        if (const auto* quest = role.tables().find("quest", id)) {
            advanceState(role, id, stateAfter(stateOf(role, id).asInt(), *quest, event));
        }
    }
}

void accept(Call& call) {
    const auto& quest = call.tables.row("quest", call.number("missionId"));
    const auto& state = stateOf(call.role, quest["id"]);
    require(state == kTaskOffered, state == kTaskNeedsLevel ? Code::NeedsLevel : Code::NotAllowed);
    start(call.role, quest);
}

void complete(Role& role, const Json::Value& quest) {
    role[key::kQuests].removeMember(quest["id"].asString());
    completed(role).append(quest["id"]);
}

void handIn(Call& call) {
    const auto& quest = call.tables.row("quest", call.number("missionId"));
    require(stateOf(call.role, quest["id"]) == kTaskFinished, Code::NotAllowed);
    // Moved to the completed list before the pay and the event, so that whatever reacts to them
    // finds the quest completed and no longer in the journal.
    complete(call.role, quest);
    reward(call.role, rewardsOf(quest));
    call.role.emit({event::kQuestCompleted, quest["id"].asString()});
}

void join(Registry& registry) {
    registry.action("MissionReceive", accept);
    registry.action("MissionSubmit", handIn);
    // The request does not say which screen: the client sends it only for the one a quest names.
    registry.action("MissionDiscover", [](Call& call) { call.role.emit({event::kScreenOpened}); });
    registry.onChanged += offerDueQuests;
    registry.onEvent += advanceQuests;
}

const Feature kQuests{"quests", join};

}  // namespace

int stateAfter(int state, const Json::Value& quest, const Event& event) {
    // All special states are negative, so a quest that is offered, waiting for a level or finished
    // does not count steps.
    if (state < 0 || quest["cKey"] != event.kind) return state;
    const auto target = quest["targetId"].asString();
    // A target left open on either side matches everything; otherwise the two must be equal.
    const bool anyTarget = event.target.empty() || target.empty() || target == "0" || target == "-1";
    if (!anyTarget && target != event.target) return state;
    // With a "maxStep" of 3 and events of count 1, the state goes 0, 1, 2 and then -3, never 3. A
    // "maxStep" of 0 or 1 finishes on the first match.
    return state + event.count >= quest["maxStep"].asInt() ? kTaskFinished : state + event.count;
}

bool hasCompletedQuest(Role& role, int id) {
    return contains(completed(role), id);
}

bool hasStartedQuest(Role& role, int id) {
    const auto& state = stateOf(role, id);
    // No journal entry means either never begun or handed in, so the completed list decides.
    // Finished is negative like the two states before acceptance and needs its own test.
    return state.isNull() ? hasCompletedQuest(role, id) : state.asInt() >= 0 || state == kTaskFinished;
}

void skipToLastQuest(Role& role) {
    const Json::Value* previous = nullptr;
    for (const auto& quest : role.tables().rows("quest")) {
        if (quest["type"] != kMainQuest) continue;
        // Completes one quest behind the loop: of main quests A, B and C, A and B are completed
        // and C is left for offerDueQuests.
        if (previous) complete(role, *previous);
        previous = &quest;
    }
    offerDueQuests(role);
    for (const auto& quest : role.tables().rows("quest")) {
        if (quest["type"] == kSideQuest && hasStartedQuest(role, quest["id"].asInt())) {
            // Ends at the first side quest that has started. It uses setState, so no event tells
            // of the finish.
            return setState(role, quest["id"], kTaskFinished);
        }
    }
}

}  // namespace server
