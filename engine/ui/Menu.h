// Buttons whose looks are whole nodes, and the menu that gives them their touches.
#pragma once

#include "engine/ui/WidgetLayer.h"

namespace kx::ui {

/// As large as its normal look and anchored at its centre; its children are placed from its bottom left corner.
/// `setEnabled(false)` shows the disabled look.
class MenuItem : public Widget {
public:
    /// A look that is null falls back on the normal one.
    static MenuItem* create(Node* normal, Node* selected, Node* disabled, TapHandler handler);
    static MenuItem* create(Node* normal, Node* selected, TapHandler handler);

    void setLooks(Node* normal, Node* selected = nullptr, Node* disabled = nullptr);

protected:
    void onLookChanged() override;
    Size naturalSize() const override { return normal_ ? normal_->bounds().size() : Size(); }

private:
    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

/// A point, at first (0, 0), from which its items are placed.
class Menu : public WidgetLayer {
public:
    static constexpr int kDefaultPriority = -128;

    static Menu* create(std::initializer_list<MenuItem*> items = {}, int touchPriority = kDefaultPriority);
    using WidgetLayer::WidgetLayer;
};

}  // namespace kx::ui
