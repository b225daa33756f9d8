/*
 * Runs the friends screen: two lists under tabs, a card for the chosen player, and the role's own
 * tree. Entering asks the server for the lists, and replies are added to the role's stored lists,
 * from which scrollViewNeedReload builds the rows. A tapped row sets curRtp and posts
 * "SkillExchange", on which PopChat opens the card, whose choices come back through onCardChoice.
 * loadLayer redraws the tree and its button from the role's values.
 */
#include "ui/social/friends/UIFriend.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "data/SysConfig.h"
#include "data/TextManager.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/NoticeBox.h"
#include "ui/kit/RichLabel.h"
#include "ui/social/chat/ChatLayer.h"
#include "ui/social/friends/FriendList.h"
#include "ui/social/friends/FrindMsgLookout.h"
#include "ui/social/friends/MoneyTree.h"

namespace kx {
namespace {

constexpr int kNobody = -1;
constexpr size_t kBlacklistLimit = 30;
// Lets PopChat find and remove the card before, so that one is open at a time.
constexpr int kCardTag = 111;
// The tree button's name doubles as its state: under this one a tap collects, under the other it
// waters.
constexpr const char* kHarvestButton = "btn_shouhuo";

// Values of a reply's ret that this screen answers in its own way.
constexpr int kTreeNotOpen = 1026;
constexpr int kFriendListFull = 1078;
constexpr int kBlacklistFull = 1079;

// Only adds, without a look for duplicates, so the caller must start from a list that lacks these
// entries.
void appendEntries(std::vector<FriendInfo>& list, const Json::Value& entries, bool areFriends) {
    using namespace JsonUtil;
    for (const Json::Value& entry : entries) {
        list.push_back({.waterFlag = areFriends ? getIntValue(entry, "f") : 0,
                        .name = getStringValue(entry, "n"),
                        .level = getIntValue(entry, "l"),
                        .profession = getIntValue(entry, "rtp"),
                        .online = areFriends ? getIntValue(entry, "ol") : 0,
                        .roleId = getIntValue(entry, "r"),
                        .pid = getStringValue(entry, "pid")});
    }
}

/// The limits may be lifted by VIP levels.
void offerRecharge(const char* textKey) {
    BuyTimesTips::offer(tr(textKey), DialogType::Recharge);
}

}  // namespace

// Looks in the id lists, which stay filled after the screen closes, while the detailed lists are
// emptied in onExit.
bool UIFriend::isInFriend(int roleId) {
    return std::ranges::count(currentRole().friendIds, roleId) > 0;
}

bool UIFriend::isInBlack(int roleId) {
    return std::ranges::count(currentRole().blackIds, roleId) > 0;
}

// Finds the chosen player, friends first, or null if neither list has them. The pointer leads into
// a stored list, so it holds only until that list changes.
const FriendInfo* UIFriend::getFriendInfo() {
    for (const auto* list : {&currentRole().friendInfos, &currentRole().blackInfos}) {
        if (const auto found = std::ranges::find(*list, curRtp, &FriendInfo::roleId); found != list->end())
            return &*found;
    }
    return nullptr;
}

bool UIFriend::init() {
    if (!UITemplat::init() || !loadContent("UIFriend.json")) return false;
    list_ = content()->find<ui::ScrollView>("Scrollview");
    treeButton_ = content()->find("Button_75378_0_0");
    if (!list_ || !treeButton_) return false;
    for (const auto& [button, tab] : {std::pair{"Button_75391", Page::Friend}, {"Button_75391_0", Page::Blacklisted}}) {
        content()->onTap(button, [this, tab = tab] {
            KASound::PlayOtherBtnSound();
            setBtnState(tab);
            scrollViewNeedReload();
            list_->scrollToStart();
        });
    }
    setBtnState(Page::Friend);
    initTree();
    return true;
}

void UIFriend::onEnter() {
    UITemplat::onEnter();
    for (const char* action : {"GetFriendsInfo", "FriendWater", "FriendToBlack", "FriendDelete", "FriendGetRecord"})
        observeOnStage(action, [this](const ResponseData& reply) { onMessageCallback(reply); });
    observeOnStage("FriendHasChange", [this] { loadLayer(); });
    observeOnStage("FriendCollect", [this](const ResponseData& reply) {
        if (!reply.ok()) return;
        KASound::PlayGetRewardSound();
        changeButtonState(TreeButton::Spent);
    });
    observeOnStage("SkillExchange", [this] { PopChat(); });
    // Sent once the observers are in place, so that its reply finds them.
    KAAction::SendGetFriendsInfo();
}

void UIFriend::onExit() {
    UITemplat::onExit();
    // Replies append to these lists, so entries left here would show twice on the next visit.
    currentRole().friendInfos.clear();
    currentRole().blackInfos.clear();
}

// --- The lists.

void UIFriend::setBtnState(Page tab) {
    tab_ = tab;
    const bool friends = tab == Page::Friend;
    content()->focus("Button_75391", friends);
    content()->focus("Button_75391_0", !friends);
    content()->setPicture("ImageView_75394", friends ? "haoyouliebiao_wb001_s.png" : "haoyouliebiao_wb001.png");
    content()->setPicture("ImageView_75393", friends ? "heimingdan_wb001.png" : "heimingdan_wb001_s.png");
}

// Rebuilds the rows for the tab in tab_, so setBtnState must run first. Rows still playing their
// coins are removed too.
void UIFriend::scrollViewNeedReload() {
    constexpr float kRowPitch = 100;
    const bool friends = tab_ == Page::Friend;
    const std::vector<FriendInfo>& infos = friends ? currentRole().friendInfos : currentRole().blackInfos;
    content()->setText("lb_empty", infos.empty() ? tr(friends ? "friend.noFriends" : "friend.nobodyBlocked") : "");
    list_->removeAllChildren();
    list_->setInnerSize({list_->width(), kRowPitch * static_cast<float>(infos.size())});
    // Five players give a height of 500: the first row's top is at 500, the next at 400, and so on
    // down to 100.
    for (float top = list_->innerSize().height; const FriendInfo& info : infos) {
        FriendList* row = list_->addChild(FriendList::create(this));
        if (!row) return;
        row->setInfo(info);
        row->setY(top - row->height());
        top -= kRowPitch;
    }
}

void UIFriend::PopChat() {
    removeChildByTag(kCardTag);
    const FriendInfo* info = getFriendInfo();
    const Node* panel = content()->find("panel_list");
    FriendListButton* card = info && panel ? addChild(FriendListButton::create(), 100, kCardTag) : nullptr;
    if (!card) return;
    card->setPage(tab_);
    card->setName(info->name);
    card->SetTarget([this](FriendListButton::Choice choice) { onCardChoice(choice); });
    // cardHeight_ is the middle of the tapped row, which select stores before it posts the
    // notification.
    card->placeAt({panel->worldPosition().x + 50, cardHeight_ - (tab_ == Page::Friend ? 30.f : 80.f)});
    // Over the list, never over the tabs above it: a card on a top row drops until its top meets the list's.
    if (const Node* plate = card->nodeNamed("Panel_19942")) {
        // With the plate's top at 520 and the list's at 500, the card moves down by 20.
        const float overhang = plate->worldBounds().top() - panel->worldBounds().top();
        if (overhang > 0) card->setY(card->y() - overhang);
    }
}

void UIFriend::onCardChoice(FriendListButton::Choice choice) {
    using Choice = FriendListButton::Choice;
    // Looked up again at the tap, since a reply may have taken the player off the lists while the
    // card was open.
    const FriendInfo* info = getFriendInfo();
    if (!info) return;
    switch (choice) {
        // pendingRoleId_ keeps the role for the reply, because another row may be tapped and
        // change curRtp before it arrives.
        case Choice::Delete: KAAction::SendFriendDelete(pendingRoleId_ = curRtp); break;
        case Choice::AddFriend: KAAction::SendFriendAdd(curRtp); break;
        case Choice::Blacklist:
            // The box may outlast the screen, so it holds a weak reference and does nothing if the
            // screen has gone.
            BuyTimesTips::ask(tr("friend.friend_4"), "Button_comfirm", [self = WeakRef<UIFriend>(this)] {
                if (UIFriend* screen = self.get()) screen->blacklistChosen();
            });
            break;
        case Choice::Chat:
            // Must come before RemoveLayer: info leads into a list that onExit empties.
            ChatLayer::openPrivate(info->name, info->pid);
            RemoveLayer();
            break;
    }
}

void UIFriend::blacklistChosen() {
    // The entry that would be the 31st gets the offer instead of a request. A reply that says the
    // blacklist is full leads to the same offer.
    if (currentRole().blackInfos.size() >= kBlacklistLimit) return offerRecharge("friend.friend_5");
    KAAction::SendFriendToBlack(pendingRoleId_ = curRtp);
}

// --- Replies.

void UIFriend::onMessageCallback(const ResponseData& reply) {
    // Runs first, and for failed replies too, so that the pending role is always used up by its
    // own reply.
    processFriend(reply);
    if (reply.ret == kBlacklistFull) offerRecharge("friend.friend_5");
    if (reply.ret == kFriendListFull) offerRecharge("friend.friend_3");
    if (reply.ret == kTreeNotOpen) setFriendOpen(false);
    if (!reply.ok()) return;

    RoleProfile& role = currentRole();
    appendEntries(role.friendInfos, JsonUtil::elements(reply.data, "friendArray"), true);
    appendEntries(role.blackInfos, JsonUtil::elements(reply.data, "blackArray"), false);
    if (reply.name == "FriendGetRecord") {
        // Reset before loadLayer, which then hides the mark that shows while this is above 0.
        role.friendF = 0;
        showWindow(FrindMsgLookout::create(reply));
    }
    loadLayer();
    setFriendOpen(true);

    // A watered row stays, to show its coins.
    const bool watered = reply.name == "FriendWater";
    // A watering reply with flag 0 skips the rebuild, which would remove the row in the middle of
    // its animation. The other successful replies rebuild the list.
    if (!watered || JsonUtil::getIntValue(reply.data, "flag") != 0) scrollViewNeedReload();
    if (const int gold = JsonUtil::getIntValue(reply.data, "coinChange"); watered && gold >= 0)
        showNoticeBox(this, tr("friend.friend_10", {{"num", gold}}));
}

// Makes the stored lists follow a blacklisting or a deletion: the first moves the player from
// friends to the blacklist, the second drops them from the blacklist.
void UIFriend::processFriend(const ResponseData& reply) {
    if (reply.name != "FriendToBlack" && reply.name != "FriendDelete") return;
    // Emptied even when the request failed. If this screen sent no request, the role is kNobody
    // and normally no entry matches.
    const int roleId = std::exchange(pendingRoleId_, kNobody);
    if (!reply.ok()) return;
    RoleProfile& role = currentRole();
    std::vector<FriendInfo>& from = reply.name == "FriendToBlack" ? role.friendInfos : role.blackInfos;
    const auto entry = std::ranges::find(from, roleId, &FriendInfo::roleId);
    if (entry == from.end()) return;
    // A row shows its water button when this is 1, and a blacklisted player should have none.
    entry->waterFlag = 0;
    // Copied before the erase, which makes entry invalid. Adding to the other list leaves entry
    // usable.
    if (&from == &role.friendInfos) role.blackInfos.push_back(*entry);
    from.erase(entry);
}

// --- The tree.

void UIFriend::initTree() {
    if (!MoneyTree::isOpen()) {
        content()->setText("lb_tip", tr("friend.friend_7", {{"level", SysConfig::friendPointOpen}}));
        content()->show("ImageView_75376");
        for (const char* name : {"lb_content", "lb_rise", "img_number"}) content()->hide(name);
        treeButton_->setVisible(false);
        return;
    }
    if (Node* place = content()->find("img_object")) tree_ = place->addChild(MoneyTree::create());
    // The button can no longer be found by its layout name after this, so the code goes through
    // treeButton_.
    treeButton_->setName("btn_zhuneng");
    treeButton_->onTap([this] {
        KASound::PlayOtherBtnSound();
        if (treeButton_->name() == kHarvestButton) return KAAction::SendFriendCollect();
        KAAction::SendFriendWater(currentRole().roleId);
    });
    addButton(content(), "Button_75378_0", "chakan_swb001.png", KAButtonType::SmallPlain, {300, 93}, [] {
        KASound::PlayOtherBtnSound();
        KAAction::SendFriendGetRecord();
    });
    loadLayer();
}

void UIFriend::loadLayer() {
    const RoleProfile& role = currentRole();
    const bool ripe = role.friendPoints == MoneyTree::kRipe;
    exchangeButtonImg(ripe);
    content()->setText("lb_rise", fmt::format("{}/{}", role.friendPoints, SysConfig::friendPointTop));
    // Growth 15 of 30 fills half the bar.
    content()->setPercent("img_number", 100.f * static_cast<float>(role.friendPoints) / MoneyTree::kRipe);
    if (Node* place = content()->find("Label_75551")) {
        place->removeAllChildren();
        const std::string left = tr("friend.friend_14", {{"num", role.friendOw}});
        place->addChild(RichLabel::getRichLabel(left, 0xDDDD22, 18))->centreOn({});
    }
    content()->show("img_numberbg", tree_ && role.friendF > 0);
    if (role.friendW > 0 && role.friendW != MoneyTree::kRipe) changeButtonState(TreeButton::Spent);
    if (!tree_) return;
    // Comes after the Spent case and overrides it, so a ripe tree can be harvested even if friendW
    // has just disabled the button.
    if (ripe) changeButtonState(TreeButton::Harvest);
    // After the tree has been seen to grow, the rows are rebuilt, including any kept for their
    // coins.
    tree_->setAnimation(role.friendPoints, [this] { scrollViewNeedReload(); });
}

void UIFriend::setFriendOpen(bool open) {
    for (const char* name : {"img_number", "lb_content", "lb_rise"}) content()->show(name, open);
    content()->show("lb_open", !open);
}

// Sets whether the button works, its name and its picture together, since a tap goes by the name.
// Any state but Harvest leaves it disabled.
void UIFriend::changeButtonState(TreeButton state) {
    const bool harvests = state == TreeButton::Harvest;
    treeButton_->setEnabled(harvests);
    treeButton_->setName(harvests ? kHarvestButton : "btn_zhuneng");
    exchangeButtonImg(harvests);
}

void UIFriend::exchangeButtonImg(bool harvests) {
    content()->show("img_shouhuo", harvests);
    content()->show("img_zhuneng", !harvests);
}

}  // namespace kx
