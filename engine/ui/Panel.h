// A box that holds other widgets, and may fill itself, clip them and line them up.
#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace kx::ui {

enum class Flow {
    Free,
    Row,     ///< From the left, centred vertically.
    Column,  ///< From the top, along the left edge.
};

/// Anchored at its bottom left corner; its children are placed from that corner whatever the anchor.
/// `setClipsChildren` makes it clip.
class Panel : public Widget {
public:
    static Panel* create() { return make<Panel>(); }
    static Panel* create(Size size);
    Panel();

    /// The colour's alpha is the fill's opacity.
    void setFill(Color color) { fill_ = color; }
    Color fill() const { return fill_; }
    /// A background, stretched as a nine-slice.
    void setPicture(std::string_view name) override { background_ = findPicture(name); }
    using Widget::setPicture;
    std::string displayedPicture() const override { return background_.name(); }

    /// Lines up the visible children in the order of adding. Unless its size was set the panel grows with them.
    void setFlow(Flow flow, float gap = 0);
    Flow flow() const { return flow_; }
    float gap() const { return gap_; }
    /// Happens when a child comes or goes; call it after resizing, showing or hiding one.
    virtual void arrange();
    /// The children in the order of adding.
    const std::vector<Node*>& items() const { return items_; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;
    Size naturalSize() const override;
    void onSizeChanged() override;
    void onChildAdded(Node* child) override;
    void onChildRemoved(Node* child) override;
    Widget* cloneKind() const override { return copyLookTo(create()); }
    Panel* copyLookTo(Panel* copy) const;

private:
    void placeItems();

    Skin background_;
    Color fill_ = Color::hex(0, 0);
    Flow flow_ = Flow::Free;
    float gap_ = 0;
    std::vector<Node*> items_;
};

}  // namespace kx::ui
