// One line of chat, for the HUD's strip and the chat window.
#pragma once

#include "engine/ui/Panel.h"

namespace kx {

class RichLabel;
struct ObjChatMessage;

/// As large as its text, and placed by its bottom left corner.
class MainLayerChatItem : public ui::Panel {
public:
    static MainLayerChatItem* create() { return make<MainLayerChatItem>(); }
    MainLayerChatItem();
    ~MainLayerChatItem() override;

    /// With `code` 1 or 2000 it shows the message. With any other it shows why that could not be sent.
    void SetInfor(const ObjChatMessage& message, int width, int code);
    /// Any rich text, in white.
    void SetVipInfo(std::string_view text, int width, int fontSize);
    Size GetMainLayerChatItemSize() const { return size(); }
    /// The handler's widget is the line.
    void SetTarget(ui::TapHandler handler);

    const std::string& senderName() const { return senderName_; }
    const std::string& senderPid() const { return senderPid_; }
    int senderRoleId() const { return senderRoleId_; }

private:
    enum class Author { Game, Player };
    void showText(std::string_view text, Color color, int width, int fontSize, Author author = Author::Game);

    Ref<RichLabel> label_;
    std::string senderName_;
    std::string senderPid_;
    int senderRoleId_ = -1;
};

}  // namespace kx
