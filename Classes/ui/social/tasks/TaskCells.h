// The task journal's rows and reward slots.
#pragma once

#include "core/player/TaskManager.h"
#include "engine/ui/Widgets.h"
#include "ui/social/tasks/QuestText.h"

namespace kx {

/// Of all rows on stage, only the one that took the focus last keeps it.
class TaskTableCell : public ui::Button {
public:
    static TaskTableCell* create() { return make<TaskTableCell>(); }
    bool init() override;
    void onEnter() override;

    void tabeleCellLoadData(const TaskStructure& task, const TaskDescribe& quest);
    void takeFocus();
    /// Shows or hides the mark of a side task that has not been looked at.
    void setTipShow(bool shown);

private:
    Ref<ui::ImageView> newMark_;
    bool justTapped_ = false;
};

class TaskScrollCell : public ui::Panel {
public:
    static constexpr Size kSize{130, 120};

    static TaskScrollCell* create() { return make<TaskScrollCell>(); }
    TaskScrollCell() { setSize(kSize); }

    /// An unknown item leaves the slot empty.
    void setInfo(const QuestReward& reward);
};

}  // namespace kx
