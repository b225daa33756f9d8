// The chat window's popup of what can be done with a line's sender.
#pragma once

#include "engine/ui/Panel.h"

namespace kx {

/// It covers the window, and is placed like its layout. Its parts are "ChatAddFriendBtn", "ChatPrivateBtn",
/// "ChatBlackPlayer" and, for everything around them, "ChatPanel".
class ChatBoardLyout : public ui::Panel {
public:
    static ChatBoardLyout* create() { return make<ChatBoardLyout>(); }
    bool init() override;

    /// Stacks the buttons that are wanted below a touch.
    void SetBtnHideOrShowAndPos(Vec2 touch, bool showAdd, bool showBlack);

private:
    Ref<ui::Widget> plate_;
};

}  // namespace kx
