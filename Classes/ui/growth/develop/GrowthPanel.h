// The base of the full-screen panels about one card or piece, which take each other's place with a sideways slide.
#pragma once

#include "engine/ui/WidgetLayer.h"
#include "ui/growth/cards/Growable.h"

namespace kx {

/// Which buttons a detail popup or a development panel offers.
enum class DetailMode { Keep = 0, View = 1, Main = 2, LevelUp = 3, Evolution = 4, Strengthen = 5 };

/// Modal, and closed by "CloseAllLayer".
class GrowthPanel : public ui::WidgetLayer {
public:
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    enum class Slide { Forward = 1, Back = -1 };

    /// Of the choosers, dialogs and boards that a panel opens over its layout.
    static constexpr int kAboveLayoutZ = 2100;

    GrowthPanel(GrowableKind kind, int touchPriority) : WidgetLayer(touchPriority), kind_(kind) {}

    /// Adds the curtain and the layout.
    bool loadPanel(std::string_view layoutName, int z);
    /// Slides `next` in, under the same parent, and this panel out. Neither takes a tap meanwhile.
    void handOver(GrowthPanel* next, Slide slide, std::function<void()> afterClosing = nullptr);

    /// Offers other cards for a card's slot; puts a piece on or takes it off.
    void changeWorn();
    /// From `onEnter`: closes the panel once that has been done.
    void observeWornChange();
    /// The guides that lead through a popup or a development panel move on when it opens.
    void passOpeningGuide() const;

    /// "CD" or "ED" and the rest of a widget's name.
    std::string named(std::string_view rest) const;
    bool isCard() const { return kind_ == GrowableKind::Card; }

    GrowableKind kind_;
    int number_ = kNoGrowable;
    Ref<ui::Widget> root_;
};

}  // namespace kx
