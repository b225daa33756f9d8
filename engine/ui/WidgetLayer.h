// The layer that hands touches to the widgets below it, all at its one touch priority.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace kx::ui {

/// It claims a touch only when a visible, touchable widget is hit. That may lie under plain nodes, in a table's cell
/// for instance; a widget layer further down serves its own. Add widgets with `addChild`.
class WidgetLayer : public Layer, public Lookup {
public:
    static WidgetLayer* create(int touchPriority = 0) { return make<WidgetLayer>(touchPriority); }
    explicit WidgetLayer(int touchPriority = 0);

    /// The widget that a touch at this world point would go to: children before their parent, the top z first and
    /// then the last added.
    Widget* widgetAt(Vec2 world);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { press_.move(touch); }
    void onTouchEnded(const Touch& touch) override { press_.end(touch); }
    void onTouchCancelled(const Touch& touch) override { press_.cancel(touch); }
    Node* touchedPart(Vec2 world) override;
    void onExit() override;

private:
    Node* lookupRoot() final { return this; }

    Press press_;
};

}  // namespace kx::ui
