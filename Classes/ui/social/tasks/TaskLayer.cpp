/*
 * Runs the quest journal: two tabs over TaskManager's main and side lists, the details and rewards
 * of the chosen quest, and a button that hands it in or leads to it. Choosing a tab rebuilds the
 * rows and selects the first, and a selection refills the details, the button and the reward
 * pages. The selection is kept as a task id and looked up again when needed, as the lists belong
 * to TaskManager and may change. init must find the list views and make the button before it picks
 * a tab.
 */
#include "ui/social/tasks/TaskLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/TextManager.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/WeakTips.h"
#include "ui/kit/hud/MainLayer.h"
#include "ui/social/tasks/DailyTaskLayer.h"
#include "ui/social/tasks/TaskCells.h"
#include "world/city/PathfindManager.h"

namespace kx {
namespace {

constexpr int kRewardsPerPage = 3;
constexpr int kNoModule = -1;
constexpr Color kUnreached{255, 96, 96};
constexpr Color kReached{0, 255, 0};

// The state is weighed before the goal: an offered quest leads to its giver and a finished one to
// its taker, whatever its cKey. Undefined is still a way and goes to findPath, while an empty
// result starts no walk.
std::optional<PathfindType> wayTo(const TaskDescribe& quest, int state) {
    if (state == TaskState::kOffered) return PathfindType::TaskGiver;
    if (state == TaskState::kFinished || quest.cKey == "useItem") return PathfindType::TaskTaker;
    if (quest.cKey == "passPVEPoints") return PathfindType::TaskMission;
    if (quest.cKey == "discoverSystem") return PathfindType::Undefined;
    if (isGrowthGoal(quest)) return PathfindType::TaskWindow;
    return {};
}

void leadTo(const TaskDescribe& quest, int state) {
    // Such a quest goes through the HUD in any state and starts no walk, even when there is no
    // HUD.
    if (quest.mainId != kNoModule) {
        if (MainLayer* hud = cityHud()) hud->ClickUI(quest.mainId);
        return;
    }
    PathfindManager& navigation = PathfindManager::getInstance();
    navigation.switchPathFind(true);
    if (state == TaskState::kFinished && quest.type == TaskKind::kDaily) {
        showWindow(DailyTaskLayer::create());
    } else if (const auto way = wayTo(quest, state)) {
        navigation.findPath(*way, quest.id);
    }
}

}  // namespace

// False for an empty list, so the journal then opens on the main tab.
bool sideTasksComeFirst(const TaskList& side) {
    return std::ranges::any_of(side, [](const TaskStructure& task) { return task.state != TaskState::kLevelTooLow; });
}

bool TaskLayer::init() {
    if (!UITemplat::init() || !loadContent("UITaskLayer.json")) return false;
    rows_ = content()->find<ui::ListView>("tasks");
    rewards_ = content()->find<ui::PageView>("rewards");
    if (!rows_ || !rewards_) return false;
    wireButtons();
    RefreshMoney();
    onSelectChange(sideTasksComeFirst(TaskManager::getInstance().sideTasks) ? Tab::Side : Tab::Main);
    return true;
}

void TaskLayer::wireButtons() {
    for (const auto& [name, tab] : {std::pair{"Button_10087_1", Tab::Side}, {"Button_10087", Tab::Main}}) {
        content()->onTap(name, [this, tab = tab] {
            KASound::PlayOtherBtnSound();
            onSelectChange(tab);
        });
    }
    content()->onTap("btn_toFront", [this] { turnRewards(-1); });
    content()->onTap("btn_toBack", [this] { turnRewards(1); });
    rewards_->onPage([this](int) { checkButtonState(); });
    goButton_ =
        addButton(content(), "Button_10078", "qianwang_bwb001.png", KAButtonType::Gold, {840, 60}, [this] { go(); });
}

void TaskLayer::onEnter() {
    UITemplat::onEnter();
    KASound::playOpenSurface();
    observeOnStage("coinChange", [this] { RefreshMoney(); });
    observeOnStage("taskNeedReload", [this] { iniScrollView(); });
    observeOnStage("MissionSubmit", [](const ResponseData& reply) {
        if (!reply.ok()) return;
        // Set before "showTip" is posted, so that a listener finds it on.
        currentRole().showGainTip = true;
        if (!currentRole().newItems.empty()) postNotification("showTip");
    });
}

TaskList& TaskLayer::shownTasks() {
    TaskManager& manager = TaskManager::getInstance();
    return tab_ == Tab::Main ? manager.mainTasks : manager.sideTasks;
}

TaskStructure* TaskLayer::getCurTask() {
    // With the id at -1, or a task that has left the list, nothing matches and the result is null.
    // The pointer leads into TaskManager's own list, so writes through it last, but it must not be
    // kept across a change to that list.
    const auto task = std::ranges::find(shownTasks(), selectedTaskId_, &TaskStructure::taskId);
    return task != shownTasks().end() ? &*task : nullptr;
}

void TaskLayer::onSelectChange(Tab tab) {
    tab_ = tab;
    const bool main = tab == Tab::Main;
    content()->focus("Button_10087_1", !main);
    content()->focus("Button_10087", main);
    content()->setPicture("ImageView_10088_1", main ? "dangqianrenwu_wb001.png" : "dangqianrenwu_wb001_s.png");
    content()->setPicture("ImageView_10088", main ? "kejierenwu_wb001_s.png" : "kejierenwu_wb001.png");
    iniScrollView();
}

void TaskLayer::iniScrollView() {
    selectedTaskId_ = -1;
    rows_->removeAllChildren();
    rows_->scrollToStart();
    // The loop walks a copy, because selecting the first row posts "onTaskChange" while it runs,
    // and a listener that changed the list would upset the iteration.
    for (const TaskStructure& task : TaskList(shownTasks())) {
        const TaskDescribe* quest = TaskDescribeLib::getTaskDesc(task.taskId);
        if (!quest) continue;
        TaskTableCell* row = rows_->addChild(TaskTableCell::create());
        row->tabeleCellLoadData(task, *quest);
        row->onTap([this, row, id = quest->id] {
            KASound::PlayOtherBtnSound();
            onSkillSelected(*row, id);
        });
        // Counts the rows built, not the tasks, so the first quest with a description is chosen
        // even when earlier tasks were skipped.
        if (rows_->items().size() == 1) onSkillSelected(*row, quest->id);
    }

    const bool empty = rows_->items().empty();
    content()->show("detail", !empty);
    content()->show("lb_default", empty);
    if (!empty) return;
    content()->setText("lb_default", emptyListText());
    goButton_->setBright(false);
}

std::string TaskLayer::emptyListText() const {
    return tr(tab_ == Tab::Main ? "questDesc.noReceived" : "questDesc.levelLimit");
}

void TaskLayer::onSkillSelected(TaskTableCell& row, int taskId) {
    selectedTaskId_ = taskId;
    TaskStructure* task = getCurTask();
    const TaskDescribe* quest = TaskDescribeLib::getTaskDesc(taskId);
    if (!task || !quest) return;
    // Marked before the notifications below go out, so listeners that read the list find the quest
    // already looked at.
    task->seen = true;
    setTaskInfo(*quest, task->state);
    checkGotoBtn(*task);
    showRewards(*quest);
    row.setTipShow(false);
    row.takeFocus();
    postNotification("onTaskChange");
}

void TaskLayer::setTaskInfo(const TaskDescribe& quest, int state) {
    content()->setText("Label_10103_0_0", questName(quest.id));
    content()->setText("field", tr(fmt::format("questDesc.Q{}.desc", quest.id)));
    // A quest at step 3 of 5 is shown in kUnreached; a finished one counts as 5 of 5 and turns to
    // kReached.
    content()->setText("progress", questGoalLine(quest, state, DifficultyShown::InStoryOnly),
                       stepsDone(quest, state) < quest.maxStep ? kUnreached : kReached);
}

void TaskLayer::showRewards(const TaskDescribe& quest) {
    rewards_->removeAllChildren();
    ui::Panel* page = nullptr;
    int place = 0;
    for (const QuestReward& reward : questRewards(quest, currentRole().profession)) {
        // Five rewards fill one page with three, at x 0, 130 and 260, and a second with two. The
        // first pass sets page, as place starts at 0.
        if (place == 0) page = rewards_->addPage();
        page->addChildAt(TaskScrollCell::create(), {static_cast<float>(place) * TaskScrollCell::kSize.width, 0})
            ->setInfo(reward);
        place = (place + 1) % kRewardsPerPage;
    }
    rewards_->jumpTo(0);
    checkButtonState();
}

void TaskLayer::turnRewards(int pages) {
    // Relies on checkButtonState, which hides the arrow at either end, to keep the target page in
    // range.
    rewards_->turnTo(rewards_->currentPage() + pages);
    checkButtonState();
}

void TaskLayer::checkButtonState() {
    content()->show("btn_toFront", rewards_->currentPage() > 0);
    content()->show("btn_toBack", rewards_->currentPage() < rewards_->pageCount() - 1);
}

void TaskLayer::checkGotoBtn(const TaskStructure& task) {
    // go uses the same test to choose between handing in and leading; the two must agree, or the
    // button's title would not match what a tap does.
    const bool handsIn = tab_ == Tab::Side && task.state == TaskState::kFinished;
    goButton_->setTitle(handsIn ? "wancheng-wb001.png" : "qianwang_bwb001.png");
    // Grey, yet it answers a tap with the reason.
    goButton_->setBright(task.state != TaskState::kLevelTooLow);
}

void TaskLayer::RefreshMoney() {
    content()->setNumber("Label_10103_0_2_1", currentRole().eplPoints);
    content()->setNumber("Label_10103_0_2_1_1", currentRole().gold);
}

void TaskLayer::go() {
    KASound::PlaySureBtnSound();
    const TaskStructure* task = getCurTask();
    const TaskDescribe* quest = task ? TaskDescribeLib::getTaskDesc(task->taskId) : nullptr;
    if (!quest) return WeakTips::getInstance().showTip(emptyListText());
    const int state = task->state;
    if (state == TaskState::kLevelTooLow) {
        return WeakTips::getInstance().showTip(tr("questDesc.levelNeeded", {{"level", quest->level}}));
    }
    if (tab_ == Tab::Side && state == TaskState::kFinished) {
        // A side quest is handed in from the window, which stays open; a finished main quest
        // closes it and goes on to leadTo.
        KAAction::SendMissionSubMit(quest->id);
        currentRole().taskScreenFlag = true;
    } else {
        RemoveLayer();
        leadTo(*quest, state);
    }
}

}  // namespace kx
