// The list row of an owned card or piece: icon, name, level and stars.
#pragma once

#include "ui/growth/cards/CardIconRectBtn.h"

namespace kx {

/// Six places for stars, anchored at the middle of its left edge.
class CardStar : public ui::Panel {
public:
    static constexpr int kPlaces = 6;

    static CardStar* create() { return make<CardStar>(); }
    bool init() override;

    void SetInfor(int filled);
};
using EquipStar = CardStar;

/// Placed by its corner. It may be filled again and again, as a table's cells are.
class GrowableCell : public ui::Panel {
public:
    static constexpr Size kSize{364, 100};

    explicit GrowableCell(GrowableKind kind) : kind_(kind) {}
    bool init() override;

    /// A number that the role does not own leaves the row blank.
    void SetInfor(int number);
    int number() const { return icon_->number(); }

    void SetSelectStatus(bool selected) { selectionMark_->setVisible(selected); }
    bool GetSelectStatus() const { return selectionMark_->isVisible(); }
    void SetIconBtnCallBack(ui::TapHandler handler, int priority) { icon_->SetCallBack(std::move(handler), priority); }
    /// A row looks like a button, so a tap anywhere on it opens the details, as one on its icon does.
    void openDetailOnTap();

private:
    GrowableKind kind_;
    Ref<GrowableIconBtn> icon_;
    Ref<ui::Label> name_;
    Ref<ui::Label> level_;
    Ref<CardStar> stars_;
    Ref<Node> wornMark_;
    Ref<Node> selectionMark_;
};

class SkillCardCell : public GrowableCell {
public:
    static SkillCardCell* create() { return make<SkillCardCell>(); }
    SkillCardCell() : GrowableCell(GrowableKind::Card) {}

    int GetCardIndexID() const { return number(); }
};

class EquipCell : public GrowableCell {
public:
    static EquipCell* create() { return make<EquipCell>(); }
    EquipCell() : GrowableCell(GrowableKind::Equip) {}

    int GetEquipIndexID() const { return number(); }
};

}  // namespace kx
