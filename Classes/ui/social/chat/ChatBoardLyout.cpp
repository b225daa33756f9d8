/*
 * Builds a small plate of buttons and fits it to those wanted for one sender. The buttons are
 * created without handlers; ChatLayer attaches them by name on opening the popup.
 */
#include "ui/social/chat/ChatBoardLyout.h"

#include "ui/kit/KAButton.h"
#include "ui/kit/UITools.h"

namespace kx {

bool ChatBoardLyout::init() {
    ui::Layout* layout = addChildAt(UITools::loadLayout("UIChatItem.json"), {});
    plate_ = layout ? layout->find("Panel_75620") : nullptr;
    if (!plate_) return false;
    addButton(plate_, "ChatAddFriendBtn", "tianjiahaoyou_swb001.png", KAButtonType::SmallPlain, {}, nullptr);
    addButton(plate_, "ChatPrivateBtn", "siliao_swb001.png", KAButtonType::SmallPlain, {}, nullptr);
    addButton(plate_, "ChatBlackPlayer", "lahei_swb001.png", KAButtonType::SmallPlain, {}, nullptr);
    return true;
}

void ChatBoardLyout::SetBtnHideOrShowAndPos(Vec2 touch, bool showAdd, bool showBlack) {
    constexpr float kPitch = 55;
    constexpr float kMargin = 12;
    show("ChatAddFriendBtn", showAdd);
    show("ChatBlackPlayer", showBlack);
    // Hidden buttons leave no gap. All three have centres at 39.5, 94.5 and 149.5 and make the
    // plate 189 high; two make it 134.
    float top = kMargin;
    for (const char* name : {"ChatBlackPlayer", "ChatPrivateBtn", "ChatAddFriendBtn"}) {
        ui::Widget* button = find(name);
        if (!button->isVisible()) continue;
        button->setPosition({plate_->width() / 2, top + kPitch / 2});
        top += kPitch;
    }
    plate_->setSize({plate_->width(), top + kMargin});
    // Follows the resizing because it uses the new height. The plate's right edge meets the touch,
    // and its bottom stays at least kMargin up.
    const Vec2 point = toLocal(touch);
    plate_->setPosition({point.x - plate_->width(), std::max(kMargin, point.y - plate_->height() - kMargin)});
}

}  // namespace kx
