// The fate bag, in pages of four by four cells.
#pragma once

#include "engine/ui/Widgets.h"

namespace kx {

class LifeSqBackPackItem : public ui::Panel {
public:
    static constexpr Size kSize{92, 86};

    static LifeSqBackPackItem* create() { return make<LifeSqBackPackItem>(); }
    bool init() override;

    void SetInfor(int index);
    void SetSelect(bool selected) { highlight_->setVisible(selected); }
    void SetCallBack(ui::TapHandler handler) { frame_->onTap(std::move(handler)); }

    int index() const { return index_; }
    bool isSelected() const { return highlight_->isVisible(); }
    Vec2 worldCentre() const { return frame_->worldPosition(); }

private:
    Ref<ui::ImageView> frame_;
    Ref<ui::ImageView> quality_;
    Ref<ui::ImageView> icon_;
    Ref<ui::ImageView> lockMark_;
    Ref<ui::ImageView> highlight_;
    Ref<ui::Label> name_;
    int index_ = 0;
};

/// Only the current page and its neighbours have their cells attached.
class LifeSqBackPackPageView : public ui::PageView {
public:
    enum class Mode { Single = 1, Multiple = 2 };

    static LifeSqBackPackPageView* create() { return make<LifeSqBackPackPageView>(); }
    bool init() override;

    /// The cell shows the next index of the bag.
    void AddCell(LifeSqBackPackItem* cell);
    /// Goes to that page.
    void startDraw(int page);
    /// Selects that cell alone or, with Mode::Multiple, toggles it.
    void SetSelect(int index);
    void SetSelectAll(bool selected);
    void SetMode(Mode mode) { mode_ = mode; }

private:
    void attachAround(int shownPage);

    std::vector<Ref<LifeSqBackPackItem>> cells_;
    Mode mode_ = Mode::Single;
};

}  // namespace kx
