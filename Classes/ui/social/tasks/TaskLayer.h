// The task journal: side and main tasks, what each asks and pays, and a button that hands it in or leads to it.
#pragma once

#include "core/player/TaskManager.h"
#include "ui/kit/UITemplat.h"

namespace kx {

class KAButton;
class TaskTableCell;
struct TaskDescribe;

/// The journal opens on the side tasks when one of them can be taken or done, and on the story otherwise.
bool sideTasksComeFirst(const TaskList& side);

class TaskLayer : public UITemplat {
public:
    static TaskLayer* create() { return make<TaskLayer>(); }
    bool init() override;
    int changeLayerName() override { return LayerId::Tasks; }
    void onEnter() override;

    /// The manager's own entry for the selected row; null when there is none.
    TaskStructure* getCurTask();

private:
    enum class Tab { Side, Main };

    void wireButtons();
    TaskList& shownTasks();
    void onSelectChange(Tab tab);
    void iniScrollView();
    std::string emptyListText() const;
    void onSkillSelected(TaskTableCell& row, int taskId);
    void setTaskInfo(const TaskDescribe& quest, int state);
    void showRewards(const TaskDescribe& quest);
    void turnRewards(int pages);
    void checkButtonState();
    void checkGotoBtn(const TaskStructure& task);
    void RefreshMoney();
    void go();

    Ref<ui::ListView> rows_;
    Ref<ui::PageView> rewards_;
    Ref<KAButton> goButton_;
    Tab tab_ = Tab::Side;
    int selectedTaskId_ = -1;
};

}  // namespace kx
