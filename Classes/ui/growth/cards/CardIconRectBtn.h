// The square icon of an owned card or piece, in list rows and as a place for fodder.
#pragma once

#include "engine/ui/Widgets.h"
#include "ui/growth/cards/Growable.h"

namespace kx {

/// The endless fading in and out of an empty place's plus sign.
Action* pulseForever();

/// About 90 square, anchored at its centre. Empty, it shows a pulsing plus sign. It needs no widget layer.
class GrowableIconBtn : public ui::ImageView {
public:
    /// The icon of either kind.
    static GrowableIconBtn* create(GrowableKind kind);
    explicit GrowableIconBtn(GrowableKind kind) : kind_(kind) {}
    bool init() override;

    /// An empty or unknown id empties it.
    void SetInfor(const std::string& id, int number);

    static constexpr int kKeepNumber = -2;
    /// Shows what the role owns under that number; `kNoGrowable` empties it.
    void SetBtnInfo(bool enabled, int number);
    int number() const { return number_; }

    /// Replaces the default tap, which opens the detail popup. The handler's widget is a child of this one.
    void SetCallBack(ui::TapHandler handler, int touchPriority);
    /// What the default tap does: the detail popup of what it shows, if anything.
    void OnClick();

private:
    void showLook(const std::optional<GrowableLook>& look);

    GrowableKind kind_;
    int number_ = kNoGrowable;
    Ref<ui::ControlButton> button_;
};

class CardIconRectBtn : public GrowableIconBtn {
public:
    static CardIconRectBtn* create() { return make<CardIconRectBtn>(); }
    CardIconRectBtn() : GrowableIconBtn(GrowableKind::Card) {}
};

class EquipIconRectBtn : public GrowableIconBtn {
public:
    static EquipIconRectBtn* create() { return make<EquipIconRectBtn>(); }
    EquipIconRectBtn() : GrowableIconBtn(GrowableKind::Equip) {}
};

}  // namespace kx
