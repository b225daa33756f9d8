// The HUD's quest button: it shows the first main task, and a tap sends the role on its way.
#pragma once

#include "engine/ui/Layout.h"

namespace kx {

class TaskTracker : public Node {
public:
    /// Fills in the widgets of "MainRightLayer.json".
    static TaskTracker* create(ui::Layout* layout) { return make<TaskTracker>(layout); }
    explicit TaskTracker(ui::Layout* layout) : layout_(layout) {}

    void refresh();
    /// What the button does.
    void follow();

private:
    static constexpr int kNoTask = -1;

    void ShowTaskGuideEffect(bool on);

    Ref<ui::Layout> layout_;
    Ref<Node> sparkle_;
    int taskId_ = kNoTask;
};

/// The flourish of a `TaskChange`, in the middle of the HUD; any other number has none.
/// The flourish of a quest taken or done, on the HUD for a moment, under this name.
constexpr std::string_view kTaskFlourishName = "taskFlourish";
void celebrateTaskChange(Node& hud, int change);

}  // namespace kx
