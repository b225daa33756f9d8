/*
 * Builds the row's widgets once and then only rewrites their contents, so a table can reuse the
 * same row for one number after another. `init` has to run first, since the other methods use the
 * widgets it stores. The icon keeps the row's number and also handles the tap on the whole row.
 */
#include "ui/growth/cards/SkillCardCell.h"

#include "ui/kit/Quality.h"
#include "ui/kit/TouchPriority.h"

namespace kx {

bool CardStar::init() {
    constexpr int kPitch = 28;
    setSize({140, 35});
    setAnchor({0, 0.5f});
    for (int place = 0; place < kPlaces; ++place)
        addChildAt(ui::ImageView::create("cardstar2.png"), {kPitch / 2 + kPitch * place, kPitch / 2});
    return true;
}

void CardStar::SetInfor(int filled) {
    // Relies on the stars being the panel's only children, in order from the left. With 4 filled,
    // places 0 to 3 are lit and 4 and 5 are not; a number above six simply lights them all.
    for (int place = 0; Node * star : items())
        static_cast<ui::ImageView*>(star)->setPicture(place++ < filled ? "cardstar1.png" : "cardstar2.png");
}

bool GrowableCell::init() {
    constexpr float kTextLeft = 102;
    constexpr float kTextRight = kSize.width - 14;
    constexpr Vec2 kMiddle = kSize.centre();
    setSize(kSize);
    addChildAt(ui::ImageView::create("cardbc.png"), kMiddle);
    icon_ = addChildAt(GrowableIconBtn::create(kind_), {51, kMiddle.y});
    icon_->setScale(kind_ == GrowableKind::Card ? 0.88f : 0.96f);

    name_ = addChildAt(ui::Label::create({}, 24), {kTextLeft, kMiddle.y + 20});
    name_->setAnchor({0, 0.5f});
    name_->setMaxWidth(190);
    level_ = addChildAt(ui::Label::create({}, 18), {kTextRight, kMiddle.y - 21});
    level_->setAnchor({1, 0.5f});
    level_->setMaxWidth(92);
    stars_ = addChildAt(CardStar::create(), {kTextLeft - 2, kMiddle.y - 17});
    stars_->setScale(0.9f);

    wornMark_ = addChildAt(ui::ImageView::create("cardyzb.png"), kMiddle, 1);
    wornMark_->setVisible(false);
    selectionMark_ = addChildAt(ui::ImageView::create("cardselect.png"), kMiddle, 2);
    selectionMark_->setVisible(false);
    return true;
}

void GrowableCell::openDetailOnTap() {
    // Asked together with the icon, which lies on top of it and does the same.
    constexpr int kWithIcon = TouchPriority::kWindow - 1;
    auto* row =
        addChildAt(ui::ControlButton::create("clear.png", kWithIcon, [this] { icon_->OnClick(); }), kSize.centre(), -1);
    row->setName("rowButton");
    row->setSize(kSize);
    row->setZoomsOnTouch(false);
}

void GrowableCell::SetInfor(int number) {
    // An unknown number yields a default look, so each widget below is overwritten and nothing of
    // the previous row remains. The selection mark is not touched: whoever reuses the row sets it
    // with `SetSelectStatus`.
    const OwnedGrowable owned = ownedGrowable(kind_, number).value_or(OwnedGrowable());
    icon_->SetInfor(owned.id, number);
    name_->setText(owned.name);
    name_->setColor(qualityColor(owned.color));
    // Fodder shows no level. The test for an empty id matters because `levelCaption` would return
    // a text even for a blank row, whose level and limit are both 0.
    level_->setText(owned.isFeed || owned.id.empty() ? std::string() : levelCaption(owned));
    stars_->SetInfor(owned.color);
    wornMark_->setVisible(owned.isWorn);
}

}  // namespace kx
