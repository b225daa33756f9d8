/*
 * Draws the small icon of one card or piece, either from an id or from the number under which the
 * role owns it. Both ways end in `showLook`, which repaints the background, the button's picture
 * and the quality frames from a look, or shows the pulsing plus sign when there is none. `kind_`
 * picks the style, and `number_` is kept apart from the picture because the default tap needs it
 * for the detail popup.
 */
#include "ui/growth/cards/CardIconRectBtn.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/kit/Quality.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

struct IconStyle {
    const char* background;
    const char* plusSign;
    Size buttonSize;
    int touchPriority;
};
constexpr IconStyle kCardStyle{"cardlabel.png", "cardjiahao.png", {82, 82}, -129};
constexpr IconStyle kEquipStyle{"equipicon-dt000.png", "zhuangbeijiahao.png", {70, 70}, -203};

const IconStyle& styleOf(GrowableKind kind) {
    return kind == GrowableKind::Card ? kCardStyle : kEquipStyle;
}

}  // namespace

Action* pulseForever() {
    return act::forever(act::sequence({act::fadeIn(1), act::fadeOut(1)}));
}

GrowableIconBtn* GrowableIconBtn::create(GrowableKind kind) {
    if (kind == GrowableKind::Card) return CardIconRectBtn::create();
    return EquipIconRectBtn::create();
}

bool GrowableIconBtn::init() {
    const IconStyle& style = styleOf(kind_);
    button_ = addChild(ui::ControlButton::create(style.plusSign, style.touchPriority, [this] { OnClick(); }));
    button_->setName("iconButton");
    button_->setStretch(ui::Stretch::Scale);
    button_->setSize(style.buttonSize);
    showLook(std::nullopt);
    return true;
}

void GrowableIconBtn::SetInfor(const std::string& id, int number) {
    number_ = number;
    showLook(growableLook(kind_, id));
}

// With `kKeepNumber` the stored number stays, yet the look is fetched again, so a change to the
// owned item shows.
void GrowableIconBtn::SetBtnInfo(bool enabled, int number) {
    if (number != kKeepNumber) number_ = number;
    button_->setTouchable(enabled);
    showLook(ownedGrowable(kind_, number_));
}

void GrowableIconBtn::SetCallBack(ui::TapHandler handler, int touchPriority) {
    button_->setTouchPriority(touchPriority);
    button_->onTap(std::move(handler));
}

void GrowableIconBtn::showLook(const std::optional<GrowableLook>& look) {
    const IconStyle& style = styleOf(kind_);
    setPicture(look && kind_ == GrowableKind::Equip ? qualityFrame(look->color) : style.background);
    button_->setPicture(look ? look->icon : style.plusSign);
    // The last look's quality frames are children of the button, and its pulse may stop half
    // faded, so both are undone before anything new is drawn.
    button_->removeAllChildren();
    button_->stopAllActions();
    button_->setOpacity(255);
    if (!look) {
        button_->run(pulseForever());
    } else if (kind_ == GrowableKind::Card) {
        for (const std::string& frame :
             {std::string("cardpinzhiblack.png"), fmt::format("cardpinzhi_{}.png", look->color)})
            button_->addChildAt(ui::ImageView::create(frame), style.buttonSize.centre());
    }
}

void GrowableIconBtn::OnClick() {
    constexpr int kPopupZ = 100;
    // An icon filled by id with `kNoGrowable` as its number ignores the tap.
    if (number_ == kNoGrowable) return;
    const DetailMode mode = kind_ == GrowableKind::Card ? DetailMode::Main : DetailMode::Keep;
    DetailInfo::open(windowHost(), kPopupZ, kind_, number_, mode);
}

}  // namespace kx
