/*
 * Shows the chat history by tab, sends the player's lines and opens a popup for another sender.
 * Choosing a tab rebuilds the list from the role's history, while lines that arrive later are
 * appended to it. The player's own line is shown at once, with a code if it was held back, and a
 * refusal by the server follows as a separate line. A private target decides whom personal lines
 * go to, and it lasts only while the personal tab is chosen.
 */
#include "ui/social/chat/ChatLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "data/WordTables.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/hud/MainLayerChatItem.h"
#include "ui/social/chat/ChatBoardLyout.h"
#include "ui/social/friends/UIFriend.h"

namespace kx {
namespace {

/// The history grows for as long as the game runs; the window holds only its end.
constexpr size_t kMostLines = 100;
constexpr size_t kLongestLine = 100;
// The tag of a node beside this window's parent, which has to go when the window does.
constexpr int kBlockerTag = 5577;
// The codes with which a line shows why it was not sent.
constexpr int kNoTarget = 0;
constexpr int kSystemOnly = 59;

}  // namespace

void ChatLayer::openPrivate(const std::string& name, const std::string& pid) {
    // The target is set once the window is shown, and this also switches it to the personal tab.
    if (ChatLayer* window = showWindow(create())) window->setPrivateInfo(name, pid);
}

bool ChatLayer::init() {
    if (!UITemplat::init() || !loadContent("UIChatLayer.json")) return false;
    list_ = content()->find<ui::ListView>("chatUIListViewEx");
    editBox_ = content()->find<ui::TextField>("editBox");
    if (!list_ || !editBox_) return false;
    editBox_->setMaxLength(kLongestLine);
    editBox_->onBegin([](const std::string&) { KASound::PlayOtherBtnSound(); });
    editBox_->onEnd([this](const std::string& text) {
        KASound::PlayOtherBtnSound();
        typed_ = text;
    });
    // The tab numbers double as channel numbers when history is fetched; kAllTab is the last and
    // stands for the whole history.
    for (int tab = 0; tab <= kAllTab; ++tab) {
        content()->onTap(fmt::format("Btn_{}", tab), [this, tab] {
            KASound::PlayOtherBtnSound();
            selectTab(tab);
        });
    }
    addButton(content()->find("Panel_17590"), "Button_17570", "fasong_swb001.png", KAButtonType::SmallGold, {826, 79},
              [this] { send(); });
    RefreshBtn();
    return true;
}

void ChatLayer::onEnter() {
    UITemplat::onEnter();
    CreateChatList();
    observeOnStage("ReceiveMessage", [this](const ResponseData& reply) {
        if (reply.ok()) appendPolled();
    });
    observeOnStage("SpeakMessage", [this](const ResponseData& reply) {
        // The refused text was already shown when it was sent, so this line carries only the
        // server's code.
        if (!reply.ok()) appendLine(ownLine({}), reply.ret);
    });
    observeOnStage("PrivateChat", [this] { PrivateChat(); });
    observeOnStage("AddFriendRemove", [this] { addFriendRemove(); });
}

void ChatLayer::RemoveLayer() {
    // Looked up while the window is still attached, because the way to the blocker leads through
    // its parent.
    if (Node* grandparent = parent() ? parent()->parent() : nullptr) grandparent->removeChildByTag(kBlockerTag);
    UITemplat::RemoveLayer();
}

// --- Tabs and lines.

void ChatLayer::setPrivateInfo(const std::string& name, const std::string& pid) {
    // Set first, since the edit box takes its prompt from it. selectTab() keeps the target for
    // this tab alone.
    privateTarget_ = {name, pid};
    resetEditBox();
    selectTab(ChatChannel::kPersonal);
}

void ChatLayer::selectTab(int tab) {
    tab_ = tab;
    // Leaving the personal tab drops both the target and any text not yet sent; tapping the
    // personal tab again keeps them.
    if (tab != ChatChannel::kPersonal) {
        privateTarget_ = {};
        resetEditBox();
    }
    RefreshBtn();
    CreateChatList();
}

void ChatLayer::RefreshBtn() {
    for (int tab = 0; tab <= kAllTab; ++tab) {
        content()->setPicture(fmt::format("Btn_{}", tab), tab == tab_ ? "button82.png" : "button81.png");
        if (ui::Widget* caption = content()->find(fmt::format("caption{}", tab)))
            caption->setTextColor(tab == tab_ ? ui::palette::kInk : ui::palette::kText);
    }
}

void ChatLayer::resetEditBox() {
    // For a target named Ann the box shows "Ann :". typed_ is cleared too, because send() reads
    // that and not the box.
    editBox_->setText(privateTarget_.pid.empty() ? "" : privateTarget_.name + " :");
    typed_.clear();
}

void ChatLayer::CreateChatList() {
    const RoleProfile& role = currentRole();
    const std::vector<ObjChatMessage> lines = tab_ == kAllTab ? role.chatMessages : role.GetObjChatMessageList(tab_);
    list_->removeAllChildren();
    // Shown first and hidden again by addLine(), so it remains only when the tab has no lines.
    content()->show("lb_quiet");
    // Of 250 lines, those at 150 to 249 are shown. The min is required, as a span must not be
    // asked for more elements than it has.
    for (const ObjChatMessage& line : std::span(lines).last(std::min(lines.size(), kMostLines)))
        addLine(line, ResultCode::kSuccess);
    list_->scrollToEnd();
}

void ChatLayer::addLine(const ObjChatMessage& message, int code) {
    MainLayerChatItem* line = MainLayerChatItem::create();
    line->SetInfor(message, static_cast<int>(list_->width()), code);
    line->SetTarget([this, line] { openPopup(*line); });
    list_->addChild(line);
    content()->hide("lb_quiet");
}

void ChatLayer::appendLine(const ObjChatMessage& message, int code) {
    addLine(message, code);
    // CreateChatList() starts with at most kMostLines and each call adds one, so removing a single
    // line is enough: the 101st pushes out the oldest.
    if (list_->items().size() > kMostLines) list_->items().front()->removeFromParent();
    list_->scrollToEnd(0.5f);
}

/// The player's own lines were shown when they were sent.
void ChatLayer::appendPolled() {
    const RoleProfile& role = currentRole();
    for (const ObjChatMessage& line : role.chatCache) {
        if (line.senderName != role.roleName && showsChannel(line.channel)) appendLine(line, ResultCode::kSuccess);
    }
}

// --- Speaking.

ObjChatMessage ChatLayer::ownLine(std::string text) const {
    // A tab numbered above the world channel speaks on the world channel.
    return {.channel = std::min(tab_, ChatChannel::kWorld),
            .pid = privateTarget_.pid,
            .text = std::move(text),
            .senderName = currentRole().roleName,
            .senderRoleId = currentRole().roleId};
}

void ChatLayer::send() {
    KASound::PlayOtherBtnSound();
    // Editing ends first, so that the onEnd handler can store the text in typed_ before it is read
    // below.
    editBox_->endEditing();
    const ObjChatMessage line = ownLine(BlaskWordLib::ReplaceBlackWord(typed_));
    resetEditBox();

    int code = ResultCode::kSuccess;
    // Lines on the system channel, and personal lines without a target, are not sent. They still
    // appear in the list, with the code that tells why.
    if (line.channel == ChatChannel::kSystem) {
        code = kSystemOnly;
    } else if (line.channel == ChatChannel::kPersonal && line.pid.empty()) {
        code = kNoTarget;
    } else if (line.channel != ChatChannel::kWorld || !line.text.empty()) {
        KAAction::SendChat(line.channel, line.pid, line.text, line.senderName);
    }
    if (!line.text.empty()) appendLine(line, code);
}

// --- The popup.

void ChatLayer::openPopup(const MainLayerChatItem& line) {
    const int sender = line.senderRoleId();
    // One popup at a time, and none for the player's own lines.
    if (popup_ || sender == currentRole().roleId) return;
    ChatBoardLyout* popup = content()->addChild(ChatBoardLyout::create(), 9999);
    if (!popup) return;
    KASound::PlayOtherBtnSound();
    popup_ = popup;
    // The sender is copied because the line itself may be pushed out of the list while the popup
    // is open.
    tappedSender_ = {line.senderName(), line.senderPid(), sender};
    // Adding is offered only for someone who is not yet a friend, blocking only for someone not
    // yet blocked.
    popup->SetBtnHideOrShowAndPos(line.lastTouch().location, !UIFriend::isInFriend(sender),
                                  !UIFriend::isInBlack(sender));

    const auto onChoice = [popup](const char* button, std::function<void()> act) {
        popup->onTap(button, [act = std::move(act)] {
            KASound::PlayOtherBtnSound();
            act();
        });
    };
    onChoice("ChatAddFriendBtn", [this, sender] {
        addFriendRemove();
        KAAction::SendFriendAdd(sender);
    });
    onChoice("ChatPrivateBtn", [this] { PrivateChat(); });
    onChoice("ChatBlackPlayer", [sender] { KAAction::SendFriendToBlack(sender); });
    // A tap around the buttons just closes the popup.
    onChoice("ChatPanel", [this] { addFriendRemove(); });
}

void ChatLayer::addFriendRemove() {
    if (popup_) popup_->removeFromParent();
    // Until this is cleared, openPopup() refuses to open another.
    popup_ = nullptr;
}

void ChatLayer::PrivateChat() {
    addFriendRemove();
    // Closing the popup leaves the tapped sender in place, so it can still be read here; the
    // exchange empties it once it is used.
    const Player sender = std::exchange(tappedSender_, {});
    setPrivateInfo(sender.name, sender.pid);
}

}  // namespace kx
