/*
 * Builds a socket from stacked pictures, a name and two hint lines, then shows it as shut, empty
 * or filled according to the profile's fateCells. SetInfor picks the state in layers: SetLock sets
 * what is visible, showFateFace fills in the fate, and invite then overrides the name and hints of
 * an empty socket.
 */
#include "ui/growth/fates/LifeSqItem.h"

#include <fmt/format.h>

#include "core/player/RoleProfile.h"
#include "data/EquipTables.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "ui/growth/fates/FateViews.h"
#include "ui/kit/UITools.h"

namespace kx {

bool LifeSqItem::init() {
    constexpr Size kSocketSize{70, 70};
    constexpr float kNameWidth = 110;
    setSize({244, 88});

    const auto addPicture = [&](std::string_view picture) {
        ui::ImageView* image = addChild(ui::ImageView::create(picture));
        image->setSize(kSocketSize);
        return image;
    };
    frame_ = addPicture(kEmptyFateFrame);
    frame_->setName("LifeSqItem");
    frame_->setTouchable(true);
    lockFrame_ = addPicture("minggeicon-dt000.png");
    quality_ = addPicture({});
    icon_ = addChild(ui::ImageView::create());

    const auto addLabel = [this](Vec2 anchor, float width, int z, int fontSize = 20) {
        ui::Label* label = addChild(ui::Label::create("", fontSize, dormantColor()), z);
        label->setAnchor(anchor);
        label->setMaxWidth(width);
        label->setOutline(ui::palette::kInk);
        return label;
    };
    name_ = addLabel(kCentre, kNameWidth, 0);
    // The frame reaches 35 points down from the middle, so the name's centre lies 10 points below
    // its edge.
    name_->setY(-45);
    // Two short lines that meet at the socket's middle, where the round frame is widest: a line there is at most
    // as tall as a third of the frame, and as wide as the frame is that far from its middle.
    constexpr int kHintSize = 15;
    // The frame's radius is 35 and a line may be 70 / 3, about 23, points tall. At that height the
    // circle is still about 52 points wide, so 50 fits.
    constexpr float kHintWidth = 50;
    upperHint_ = addLabel({0.5f, 0}, kHintWidth, 1, kHintSize);
    lowerHint_ = addLabel({0.5f, 1}, kHintWidth, 2, kHintSize);
    UITools::ReplaceFont(this);
    return true;
}

void LifeSqItem::SetInfor(int socket) {
    socket_ = socket;
    const FateCells& sockets = currentRole().fateCells;
    // An entry with an empty id means open but unfilled. An index outside the list is not empty in
    // this sense, so with no fate found there the socket counts as shut.
    const bool isEmpty = socket >= 0 && socket < std::ssize(sockets) && sockets[socket].id.empty();
    SetLock(!isEmpty && !fateAt(sockets, socket));
    showFateFace({quality_, icon_, name_}, fateDescAt(sockets, socket));
    // Comes after SetLock, which has just hidden the hints and shown the name; invite reverses
    // both.
    if (isEmpty) invite();
    // Opening rows count from 1, so socket 0 reads row 1. Without a row the hints get no text.
    if (const JewelOpenDesc* opening = locked_ ? JewelOpenLib::getJewelOpenDesc(socket + 1) : nullptr) {
        upperHint_->setText(tr(fmt::format("weapon.weapon_{}", opening->weaponEvolutionLevel)));
        lowerHint_->setText(tr("cardDesc.cardDesc_3"));
    }
}

void LifeSqItem::invite() {
    constexpr float kFadeSeconds = 1.5f;
    name_->setVisible(false);
    upperHint_->setText(tr("weapon.weaponDesc_4"));
    lowerHint_->setText(tr("weapon.weaponDesc_5"));
    for (ui::Label* hint : {upperHint_.get(), lowerHint_.get()}) {
        hint->setVisible(true);
        hint->setColor({0, 255, 0});
        // One round takes three seconds and repeats without end. Nothing here stops it or resets
        // the colour, which is why a changed socket needs a new widget.
        hint->run(act::forever(act::sequence({act::fadeOut(kFadeSeconds), act::fadeIn(kFadeSeconds)})));
    }
}

// The name and the hints exclude each other here. Calling this with false after SetInfor would
// take the invitation off an empty socket.
void LifeSqItem::SetLock(bool locked) {
    locked_ = locked;
    lockFrame_->setVisible(locked);
    upperHint_->setVisible(locked);
    lowerHint_->setVisible(locked);
    name_->setVisible(!locked);
}

void LifeSqItem::SetCallBack(ui::TapHandler handler) {
    frame_->onTap(std::move(handler));
}

}  // namespace kx
