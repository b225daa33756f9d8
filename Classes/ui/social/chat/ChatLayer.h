// The chat window: the lines received, by channel, and a box to speak in.
#pragma once

#include "core/player/RoleRecords.h"
#include "engine/ui/TextField.h"
#include "ui/kit/UITemplat.h"

namespace kx {

class MainLayerChatItem;

class ChatLayer : public UITemplat {
public:
    /// The tabs before it are the channels.
    static constexpr int kAllTab = 5;

    static ChatLayer* create() { return make<ChatLayer>(); }
    /// Opens a window for whispering to that player.
    static void openPrivate(const std::string& name, const std::string& pid);

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Chat; }
    void RemoveLayer() override;

    void setPrivateInfo(const std::string& name, const std::string& pid);

private:
    struct Player {
        std::string name;
        std::string pid;
        int roleId = -1;
    };

    void selectTab(int tab);
    void RefreshBtn();
    void resetEditBox();
    void CreateChatList();
    void addLine(const ObjChatMessage& message, int code);
    void appendLine(const ObjChatMessage& message, int code);
    bool showsChannel(int channel) const { return tab_ == kAllTab || tab_ == channel; }

    void appendPolled();
    void send();
    ObjChatMessage ownLine(std::string text) const;

    void openPopup(const MainLayerChatItem& line);
    void addFriendRemove();
    void PrivateChat();

    Ref<ui::ListView> list_;
    Ref<ui::TextField> editBox_;
    Ref<ui::Widget> popup_;
    int tab_ = kAllTab;
    std::string typed_;
    /// Without a pid while there is none.
    Player privateTarget_;
    Player tappedSender_;
};

}  // namespace kx
