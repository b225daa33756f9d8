/*
 * Builds a small card of buttons for another player and turns a tap into a Choice. setPage picks
 * which buttons show and sizes the plate, and the place methods then use that size. A choice goes
 * to whatever handler was set: the host's own, or OnClick, which sends the request itself. Since
 * the card is gone by the time a reply arrives, the observers for replies live in one shared
 * object outside it.
 */
#include "ui/social/friends/FriendListButton.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/SocketManager.h"
#include "core/player/PlayerManager.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Director.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/WeakTips.h"
#include "ui/social/chat/ChatLayer.h"

namespace kx {
namespace {

using Choice = FriendListButton::Choice;
using Page = FriendListButton::Page;

// The card's own layer takes a priority one lower, to get each touch before the buttons do.
constexpr int kCardPriority = -210;
constexpr float kPlateWidth = 150;
// The layout sits this far from the node's origin, so a node at x 410 has the layout's left edge
// at 360.
constexpr float kPlateLeft = -50;
/// Half a fingertip and what a second tap strays by, in design points.
constexpr float kFingerBreadth = 60;
constexpr int kRequestSentPrompt = 72;
constexpr int kBlacklistedPrompt = 73;

struct ButtonLook {
    const char* name;
    const char* cityName;
    const char* title;
    int tag = Node::kNoTag;
};

/// By `Choice`.
constexpr ButtonLook kButtons[]{
    {"Button_10001_0", "delelte", "shanchu_mwb001.png", 222},
    {"Button_10001_0_0_0", "chat", "siliao_swb001.png"},
    {"Button_10001_0_0_0_0", "toblack", "lahei_swb001.png"},
    {"Button_115284", "addFriend", "tianjiahaoyou_swb001.png", 223},
};

/// From the top down.
std::vector<Choice> choicesOf(Page page) {
    if (page == Page::Friend) return {Choice::Chat, Choice::Blacklist};
    if (page == Page::Blacklisted) return {Choice::Delete, Choice::Chat};
    return {Choice::Chat, Choice::Blacklist, Choice::AddFriend};
}

/// The card closes on the tap that sends a request, so the replies are awaited here.
struct AwaitedReplies {
    Observers observers;
};

// One set for all cards, which lives on after any of them closes.
Observers& awaited() {
    return singleton<AwaitedReplies>().observers;
}

// The action is captured as a bare pointer, so it must be a string literal or otherwise outlive
// the wait.
void promptOnReply(const char* action, int prompt) {
    // Leaves one waiter for each action: a newer request replaces the older one's prompt.
    awaited().remove(action);
    awaited().add(action, [action, prompt](const ResponseData& reply) {
        // The name must have been stored before the reply comes, or no prompt shows. Showing the
        // prompt also empties it, so it serves once.
        std::string& name = currentRole().selectedName;
        if (reply.ok() && !name.empty())
            WeakTipEnum::showPromptWithRetCode(prompt, {{"name", std::exchange(name, {})}});
        awaited().remove(action);
    });
}

}  // namespace

bool FriendListButton::init() {
    root_ = UITools::addLayout(this, "UIChatBoard.json", kCardPriority);
    plate_ = root_ ? root_->find("ImageView_113872") : nullptr;
    if (!plate_) return false;
    root_->setPosition({kPlateLeft, 0});
    for (const ButtonLook& look : kButtons) {
        // The index a button is about to get is its Choice, so kButtons must keep the order of the
        // enum. button() relies on the same match.
        const auto choice = static_cast<Choice>(buttons_.size());
        buttons_.emplace_back(addButton(plate_, look.name, look.title, KAButtonType::SmallPlain, {}, [this, choice] {
            KASound::PlayOtherBtnSound();
            if (handler_) handler_(choice);
        }));
        buttons_.back()->setTag(look.tag);
    }
    root_->onTap("Panel_19942", [] { postNotification("AddFriendRemove"); });
    // Ahead of its own buttons, which swallow what they take.
    setTouchPriority(kCardPriority - 1);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void FriendListButton::onTouchEnded(const Touch&) {
    // Puts the removal off to the scheduler: this layer gets the touch ahead of its buttons, and
    // removing it here would take them away before the tap reached them.
    scheduleOnce("close", 0, [this] { removeFromParent(); });
}

void FriendListButton::setName(std::string name) {
    playerName_ = std::move(name);
    root_->setText("lbname", playerName_);
}

void FriendListButton::setPage(Page page) {
    // Distances below the name, one for each row, so choicesOf may return at most three choices.
    // With a band 40 high, a stranger's plate of 250 puts the name at 210 and the buttons at 155,
    // 93 and 30.
    constexpr float kButtonDrops[]{55, 117, 180};
    const Size size{kPlateWidth, page == Page::Stranger ? 250.f : 180.f};
    ui::Widget* band = root_->find("ImageView_113874");
    const Vec2 namePlace{size.width / 2, size.height - (band ? band->height() : 0)};
    plate_->setSize(size);
    if (ui::Widget* background = root_->find("Panel_19942")) background->setSize(size);
    if (band) band->setPosition(namePlace);

    for (const auto& each : buttons_) each->setVisible(false);
    for (int row = 0; Choice choice : choicesOf(page)) {
        button(choice)->setVisible(true);
        button(choice)->setPosition({namePlace.x, namePlace.y - kButtonDrops[row++]});
    }
}

void FriendListButton::placeAt(Vec2 point) {
    const Size screen = Director::instance().visibleSize();
    if (point.x > screen.width - kPlateWidth) point.x -= kPlateWidth;
    // The lower bound of 50 makes up for the layout's shift to the left, which would otherwise
    // carry it past the screen's edge.
    setPosition({std::max(point.x, -kPlateLeft), std::clamp(point.y, 0.f, screen.height - plate_->height())});
}

void FriendListButton::placeBeside(Vec2 finger, float foot) {
    const Size screen = Director::instance().visibleSize();
    float left = finger.x + kFingerBreadth;
    // On a screen 960 wide with the finger at 800, the right side would end at 1010, so left
    // becomes 590 and the node goes to 640.
    if (left + kPlateWidth > screen.width) left = finger.x - kFingerBreadth - kPlateWidth;
    setPosition({std::clamp(left, 0.f, screen.width - kPlateWidth) - kPlateLeft,
                 std::clamp(foot, 0.f, screen.height - plate_->height())});
}

void FriendListButton::addListener() {
    SetTarget([this](Choice choice) { OnClick(choice); });
}

void FriendListButton::useOwnListener() {
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setName(kButtons[i].cityName);
}

void FriendListButton::OnClick(Choice choice) const {
    switch (choice) {
        case Choice::AddFriend:
            // The waiter is in place before the request goes out.
            promptOnReply("FriendAdd", kRequestSentPrompt);
            KAAction::SendFriendAdd(roleId_);
            break;
        case Choice::Blacklist:
            promptOnReply("FriendToBlack", kBlacklistedPrompt);
            KAAction::SendFriendToBlack(roleId_);
            break;
        case Choice::Delete: KAAction::SendFriendDelete(roleId_); break;
        case Choice::Chat: ChatLayer::openPrivate(playerName_, pid_); break;
    }
}

void FriendListButton::awaitFightInfo() {
    awaited().remove("GetFightInfo");
    awaited().add("GetFightInfo", [](const ResponseData& reply) { netWorkGetPlayerInfo(reply); });
}

void FriendListButton::netWorkGetPlayerInfo(const ResponseData& reply) {
    // A failed reply returns with the observer still in place, so the wait goes on until one
    // succeeds.
    if (!reply.ok()) return;
    Json::Value message;
    message["pid"] = PlayerManager::sharedManager().pid();
    message["sid"] = "1";
    message["roomId"] = 1;
    message["info"] = JsonUtil::element(JsonUtil::member(reply.data, "array"), 0);
    SocketManager& sockets = SocketManager::sharedManager();
    sockets.createSocket(SocketSlot::Duel);
    sockets.pushMsg(SocketSlot::Duel, SocketMessage::kDuelOpening, "pid", message);
    awaited().remove("GetFightInfo");
}

}  // namespace kx
