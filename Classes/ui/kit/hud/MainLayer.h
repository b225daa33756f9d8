// The city's heads-up display: the hub from which every module is opened, and the parent of its windows.
#pragma once

#include "engine/ui/WidgetLayer.h"
#include "ui/kit/hud/IconGroups.h"
#include "ui/kit/hud/Modules.h"

namespace kx {

namespace ui {
class Layout;
}

class NewFunctionShow;
class NewguideLayer;
class TaskTracker;

class MainLayer : public ui::WidgetLayer {
public:
    /// The tags of the pop-ups of which the HUD holds one at most.
    static constexpr int kTipTag = 321;
    static constexpr int kTaskListTag = 1016;

    static MainLayer* create() { return make<MainLayer>(); }
    MainLayer();
    ~MainLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// The player has chosen a module (see `Module`).
    void ClickUI(int module);
    /// Removes the list of an NPC's tasks, if one is open.
    void removeTaskList() { removeChildByTag(kTaskListTag); }

    /// Null while the HUD is off stage.
    NewguideLayer* guide() const;

    /// Unfolds the icons at once.
    void OpenMainIcon();
    /// The middle of the module's icon on screen; (0, 0) when it stands in no group.
    Vec2 GetIconPos(int module) const { return icons_.centreOf(module).value_or(Vec2{}); }

    /// The blinking banner of auto-navigation.
    void addGlintAction(bool shown);
    /// The mark of an unread message from customer service.
    void setClientNewsTitle(bool shown);

private:
    void wireButtons();
    void onClick(std::string_view button, std::function<void()> action);
    void addObservers();
    void OpenRechargeBtn();
    void swapRightPanel();
    void setRightPanelOpen(bool open);
    void showTip(int type);
    void refreshFreeRest();
    void onNoticClose();
    void updateWuqiJinJie();
    void initTask(int change);
    /// The flourishes of a hand-in that brings a new level would write across the words of its show.
    void hideFlourishes();
    void onMailChange();
    void addChatStrip();

    void NewGuideCall();
    bool isGuiding() const;

    void NewFunctionStart(const Payload& redrawOnly);
    void onNewFunctionsLanded();
    bool isShowRunning() const;

    Ref<ui::Layout> rightRoot_;
    Ref<ui::Layout> leftRoot_;
    Ref<Node> navigationBanner_;
    Ref<TaskTracker> tracker_;
    WeakRef<NewFunctionShow> show_;
    Ref<NewguideLayer> guide_;
    IconGroups icons_;
    bool rightPanelOpen_ = true;
};

/// The HUD of the city scene, which may be off stage; null when there is no such scene.
MainLayer* cityHud();

}  // namespace kx
