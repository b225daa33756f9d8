// One of the ten slots of the skill card screen.
#pragma once

#include "engine/ui/Widgets.h"
#include "ui/growth/cards/Growable.h"
#include "ui/kit/Quality.h"

namespace kx {

/// 122 square and anchored at its centre. Its words stand above it, or below an assist slot.
class CardIconBtn : public ui::Widget {
public:
    enum class State { Open, Locked, Hidden };

    static CardIconBtn* create() { return make<CardIconBtn>(); }
    static Color GetColor(int quality) { return qualityColor(quality); }
    bool init() override;

    /// Shows what the role wears in that slot.
    void SetInfor(State state, int slot);
    void SetCallBack(ui::TapHandler handler, int touchPriority);

private:
    void addFrame(bool square);
    void showCard(const OwnedGrowable& card, bool square);
    void setLabelInfo(State state, int slot, const std::optional<OwnedGrowable>& card);
    ui::Label* addLabel(std::string name, std::string text, Color color);

    Ref<ui::ControlButton> button_;
    /// All that `SetInfor` draws anew: beneath the button, and over it.
    Ref<Node> under_;
    Ref<Node> over_;
};

}  // namespace kx
