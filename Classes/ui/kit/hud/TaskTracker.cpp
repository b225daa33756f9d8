/*
 * Turns the state of the first main task into what the quest button shows and where a tap leads.
 * Both come from nextStep: refresh uses its icon and follow its way, so picture and route agree.
 * Since refresh stores the task's id, it has to run before follow can do more than show a notice.
 * Apart from the button, celebrateTaskChange puts a flourish on the HUD that removes itself.
 */
#include "ui/kit/hud/TaskTracker.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "data/RoleTables.h"
#include "data/TaskTables.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/NoticeBox.h"
#include "world/city/PathfindManager.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr const char* kBattleIcon = "zhucheng-zhandou-tb.png";
constexpr const char* kErrandIcon = "zhucheng-feizhandou-tb.png";
constexpr const char* kLockedIcon = "zhucheng-meiyou-tb.png";
constexpr int kTaskUnavailable = -10;
/// The guides that end by pointing at the button.
constexpr int kWearCardGuide = 6;
constexpr int kWearEquipGuide = 8;
constexpr int kAutoWalkGuide = 26;

// One kind of goal, matched against a quest's cKey, with the picture and the route for it while
// the task is under way.
struct Goal {
    std::string_view kind;
    const char* icon;
    PathfindType way;
};

// A goal whose way is None has a picture but starts no walk. Undefined is different: it is still
// handed to findPath.
constexpr Goal kGoals[]{
    {"passPVEPoints", kBattleIcon, PathfindType::TaskMission}, {"passJJCPoints", kBattleIcon, PathfindType::Arena},
    {"discoverSystem", kErrandIcon, PathfindType::Undefined},  {"useItem", kErrandIcon, PathfindType::TaskTaker},
    {"clientSubmit", kErrandIcon, PathfindType::None},         {"figureBreach", kErrandIcon, PathfindType::None},
    {"collectItem", kErrandIcon, PathfindType::None},
};

/// What the player has to do next for a task.
struct NextStep {
    /// Empty leaves the button's picture as it is.
    std::string icon;
    PathfindType way = PathfindType::None;
};

bool isLocked(int state) {
    return state == TaskState::kLevelTooLow || state == kTaskUnavailable;
}

// An unknown NPC gives an empty name, which refresh takes as leaving the picture alone.
std::string headOf(int npcId) {
    const NpcDescribe* npc = NpcDescLib::getNpcDesc(npcId);
    return npc ? npc->keyName + "-head.png" : std::string();
}

// The state is tested before the goal, because the goal matters only in between. A "useItem" quest
// shows the giver's head when offered, the errand icon once accepted and the head of the
// completing NPC when finished.
NextStep nextStep(const TaskDescribe& quest, int state) {
    if (state == TaskState::kOffered) return {headOf(quest.receiveNPCId), PathfindType::TaskGiver};
    if (state == TaskState::kFinished) return {headOf(quest.completeNPCId), PathfindType::TaskTaker};
    if (isLocked(state)) return {kLockedIcon};
    // A kind that is not in the table ends in an empty step: no new picture and no walk.
    const Goal* goal = std::ranges::find(kGoals, quest.cKey, &Goal::kind);
    return state >= TaskState::kAccepted && goal != std::end(kGoals) ? NextStep{goal->icon, goal->way} : NextStep{};
}

}  // namespace

void TaskTracker::refresh() {
    const TaskList& tasks = TaskManager::getInstance().mainTasks;
    taskId_ = tasks.empty() ? kNoTask : tasks.front().taskId;
    if (tasks.empty()) {
        ShowTaskGuideEffect(false);
        layout_->setPicture("ImageView_40149", kErrandIcon);
        layout_->setText("lb_taskName", tr("questDesc.noQuest"));
        return;
    }
    const TaskDescribe* quest = TaskDescribeLib::getTaskDesc(taskId_);
    // Without a table row the button keeps its old look, though the new id is already stored.
    if (!quest) return;
    const int state = tasks.front().state;
    // A locked task gets neither the sparkle nor a name, only its icon.
    ShowTaskGuideEffect(!isLocked(state));
    layout_->setText("lb_taskName", isLocked(state) ? "" : tr(fmt::format("questDesc.Q{}.name", quest->id)));
    if (const std::string icon = nextStep(*quest, state).icon; !icon.empty())
        layout_->setPicture("ImageView_40149", icon);
}

void TaskTracker::follow() {
    if (taskId_ == kNoTask) {
        showNoticeBox(parent(), tr("questDesc.levelLimit"));
        return;
    }
    // The tap counts for the guides even if no walk follows, but not when there is no task at all.
    passGuideStep({kWearCardGuide, kWearEquipGuide, kAutoWalkGuide});
    PathfindManager& paths = PathfindManager::getInstance();
    paths.switchPathFind(true);

    // Looked up afresh, so the route follows the task's state at the tap and not at the last
    // refresh.
    const TaskStructure* task = TaskManager::getInstance().getTaskById(taskId_);
    const TaskDescribe* quest = TaskDescribeLib::getTaskDesc(taskId_);
    if (!task || !quest) return;
    if (const PathfindType way = nextStep(*quest, task->state).way; way != PathfindType::None)
        paths.findPath(way, taskId_);
}

void TaskTracker::ShowTaskGuideEffect(bool on) {
    // The old sparkle always goes first, so repeated refreshes never pile them up. The exchange
    // empties the member while the temporary keeps the node alive through its removal.
    if (sparkle_) std::exchange(sparkle_, nullptr)->removeFromParent();
    if (!on) return;
    // The sparkle is a child of the tracker, not of the layout, so the layout's own position has
    // to be added.
    sparkle_ =
        addChildAt(ParticleSystem::create("pics/particle/xuanzhong.plist"), layout_->position() + Vec2{852, 534});
    if (!sparkle_) return;
    // The four moves add up to zero, 95 - 27 - 95 + 27 across and 102 - 102 upwards, so the
    // endless loop does not drift. One round takes 1.97 seconds.
    sparkle_->run(act::forever(act::sequence({act::moveBy(0.475f, {95, 0}), act::moveBy(0.51f, {-27, 102}),
                                              act::moveBy(0.475f, {-95, 0}), act::moveBy(0.51f, {27, -102})})));
}

void celebrateTaskChange(Node& hud, int change) {
    if (change != TaskChange::kStateChanged && change != TaskChange::kNewTask) return;
    // A new task is celebrated as the completion of a quest, and a mere change of state as an
    // update.
    const bool finished = change == TaskChange::kNewTask;
    Node* flourish = hud.addChildAt(Node::create(), hud.size().centre(), finished ? 10000 : 0);
    // RoleStatus looks for this name and holds back its power roll while the node exists.
    flourish->setName(std::string(kTaskFlourishName));
    flourish->addChild(EffectManager::getInstance().getAnimEffect(finished ? "finishQuest" : "receiveQuest", 1));
    // The words are a picture of their own, since an effect is drawn at half size. They stand above the burst, where
    // the power gained by handing a quest in does not cover them.
    constexpr Vec2 kWordsAbove{0, 150};
    Node* words = flourish->addChildAt(
        ui::ImageView::create(finished ? "hud_quest_complete.png" : "hud_quest_updated.png"), kWordsAbove);
    words->setScale(0);
    // The words swell past full size, settle, stay for a second and fade. After 1.53 seconds the
    // last step removes the whole flourish, burst included.
    words->run(act::sequence({act::scaleTo(0.15f, 1.15f), act::scaleTo(0.08f, 1), act::delay(1), act::fadeOut(0.3f),
                              act::call([flourish] { flourish->removeFromParent(); })}));
    KASound::PlayQuestCompleteSound();
}

}  // namespace kx
