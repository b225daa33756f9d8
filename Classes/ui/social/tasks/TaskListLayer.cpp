/*
 * Shows an NPC's greeting on the city HUD with up to three task buttons, and turns a tap on one
 * into a dialogue. open() sets the NPC before it calls initLayer(), because the greeting and the
 * choice of tasks both read npcId_. tasksOfNpc() filters the main tasks, and initList() ties each
 * result to a button by its index. A tap ends in excuteTask(), which closes the list and looks the
 * state up again to pick the script.
 */
#include "ui/social/tasks/TaskListLayer.h"

#include <fmt/format.h>

#include "data/TextManager.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/hud/MainLayer.h"
#include "ui/social/tasks/ConversionBoard.h"
#include "ui/social/tasks/ConversionLayer.h"
#include "ui/social/tasks/QuestText.h"

namespace kx {
namespace {

constexpr size_t kButtons = 3;
constexpr int kButtonPriority = -200;

}  // namespace

// A finished task is matched against the NPC that completes it, any other that passes the filter
// against the one that gives it. Tasks without a description are dropped here, so initLayer() can
// dereference the description unchecked.
TaskList tasksOfNpc(const TaskList& tasks, int npcId) {
    TaskList own;
    for (const TaskStructure& task : tasks) {
        const TaskDescribe* quest = TaskDescribeLib::getTaskDesc(task.taskId);
        if (!quest || task.state >= TaskState::kAccepted || own.size() == kButtons) continue;
        const int npc = task.state == TaskState::kFinished ? quest->completeNPCId : quest->receiveNPCId;
        if (npc == npcId) own.push_back(task);
    }
    return own;
}

void TaskListLayer::open(int npcId) {
    MainLayer* hud = cityHud();
    TaskListLayer* list = hud ? create() : nullptr;
    if (!list) return;
    // The old list goes first, since the new one is added under the same tag.
    hud->removeTaskList();
    list->setNPCId(npcId);
    list->initLayer();
    hud->addChild(list, NpcTalk::kZOrder, MainLayer::kTaskListTag);
}

bool TaskListLayer::init() {
    setTouchPriority(NpcTalk::kTouchPriority);
    setTouchEnabled(true);
    root_ = UITools::addLayout(this, "TaskListLayer.json", kButtonPriority);
    return root_ != nullptr;
}

void TaskListLayer::onEnter() {
    Layer::onEnter();
    // Looks at all main tasks, not just this NPC's, so the guide may move even when the list has
    // no buttons.
    if (hasVaildedTask()) postNotification("ChangeGuideIndex", NpcTalk::kGuideInList);
}

void TaskListLayer::onExit() {
    Layer::onExit();
    postNotification("ChangeGuideIndex", NpcTalk::kGuideInCity);
}

void TaskListLayer::initLayer() {
    showGreeting();
    int index = 0;
    for (const TaskStructure& task : tasksOfNpc(TaskManager::getInstance().mainTasks, npcId_)) {
        initList(*TaskDescribeLib::getTaskDesc(task.taskId), task.state, index++);
    }
}

/// The buttons keep to the middle of the screen; the board, the bust and the name reach out to its sides.
void TaskListLayer::showGreeting() {
    constexpr float kGreetingTop = 222;
    // The screen's left edge as root_ sees it: with root_ at x 88 it is -88.
    const float left = -root_->x();
    auto* board = root_->find<ui::ImageView>("img_bg");
    ui::Widget* bust = root_->find("entity");
    ui::Widget* name = root_->find("lb_name");
    if (!board || !bust || !name) return;

    board->sliceTo({width() - 10, board->height()});
    bust->setPicture("pics/bsx/" + Speech::bustOf(npcId_));
    bust->setPosition(Speech::kBustCorner + Vec2{left, 0});
    name->setText(Speech::npcName(npcId_));
    name->setPosition({left + width() - Speech::kMargin, Speech::kNameY});
    RichLabel* greeting = Speech::words(tr(fmt::format("NPC.N{}.defaultDia", npcId_)), 28, width(), bust->width());
    root_->addChildAt(greeting, {bust->bounds().right() + Speech::kGapAfterBust, kGreetingTop})->setName("lb_content");
}

void TaskListLayer::initList(const TaskDescribe& quest, int state, int index) {
    // Once there is a task, the board takes touches itself, so a tap that just misses a button
    // does not close the list.
    root_->find("img_bg")->setTouchable(true);
    const std::string text = questStateLine(quest, state);
    ui::Widget* button = root_->find(fmt::format("btn_{}", index));
    ui::Widget* kind = root_->find(fmt::format("lb_name_{}", index));
    if (text.empty() || !button || !kind) return;

    button->setVisible(true);
    button->onTap([this, id = quest.id] { excuteTask(id); });
    kind->setText(tr(fmt::format("questDesc.questDesc_{}", quest.type)));
    RichLabel* line = button->addChild(RichLabel::getRichLabel(text, 0xFFFFFF, 28));
    // Centring at half the width puts the text's left edge 16 after the kind: if that ends at 200
    // and the line is 120 wide, the centre is 276 and the text runs from 216 to 336.
    line->centreOn({kind->bounds().right() + 16 + line->width() / 2, kind->y()});
}

void TaskListLayer::excuteTask(int taskId) {
    if (!TaskDescribeLib::getTaskDesc(taskId)) return;
    // The host must be read before the removal, which clears the parent. After it, only locals and
    // a static method are used, so nothing depends on this layer still existing.
    Node* host = parent() ? parent() : cityHud();
    removeFromParent();
    if (!host) return;
    if (const int state = getCurStructureState(taskId); state == TaskState::kFinished) {
        ConversionLayer::play(*host, taskId, ConversionLayer::Script::HandIn, ConversionLayer::EndAction::HandIn);
    } else if (state == TaskState::kOffered) {
        ConversionLayer::play(*host, taskId, ConversionLayer::Script::Accept, ConversionLayer::EndAction::Accept);
    }
}

int TaskListLayer::getCurStructureState(int taskId) {
    const TaskList& tasks = TaskManager::getInstance().mainTasks;
    const auto task = std::ranges::find(tasks, taskId, &TaskStructure::taskId);
    return task != tasks.end() ? task->state : kNoSuchTask;
}

bool TaskListLayer::hasVaildedTask() {
    return std::ranges::any_of(TaskManager::getInstance().mainTasks, [](const TaskStructure& task) {
        return task.state == TaskState::kFinished || task.state == TaskState::kOffered;
    });
}

}  // namespace kx
