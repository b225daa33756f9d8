/*
 * Shows one player of a list and lets the role pick or water that player. A tap on the row records
 * its role in UIFriend::curRtp, which the rows share, and posts "SkillExchange", on which each row
 * on stage compares itself with curRtp to show or hide its mark. Watering waits for its own reply,
 * then plays the coins and takes the button away.
 */
#include "ui/social/friends/FriendList.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "data/RoleTables.h"
#include "data/TextManager.h"
#include "engine/ui/Armature.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/UserControl.h"
#include "ui/social/friends/MoneyTree.h"
#include "ui/social/friends/UIFriend.h"

namespace kx {
namespace {

constexpr int kNoWaterLeft = 1082;
constexpr int kCoinsTag = 110;

}  // namespace

bool FriendList::init() {
    ui::Widget* root = addChild(UserControl::ShareUserControl().GetUserContrtol("FriendControl"));
    if (!root) return false;
    root->setName("bg");
    setSize(root->size());
    onTap("btn_select", [this] { select(); });
    onTap("Button_75429", [this] { water(); });
    return true;
}

void FriendList::onEnter() {
    Panel::onEnter();
    observeOnStage("SkillExchange", [this] { show("img_select", UIFriend::curRtp == roleId_); });
}

void FriendList::setInfo(const FriendInfo& info) {
    roleId_ = info.roleId;
    setNumber("Label_75427", info.level);
    setText("lb_roleName", info.name);
    if (const RoleDescribe* hero = RoleDescLib::getRoleDesc(info.profession)) {
        setText("lb_profession", tr(fmt::format("professionName.P{}", info.profession)));
        setPicture("img_hero", hero->keyName + "-dlhead.png");
    }
    show("Button_75429", info.waterFlag == 1);
}

void FriendList::select() {
    KASound::PlayOtherBtnSound();
    // The role and the card height are set before the notification, because its observers read
    // them to mark the row and place the card.
    UIFriend::curRtp = roleId_;
    holder_->setCardHeight(worldBounds().centre().y);
    postNotification("SkillExchange");
}

void FriendList::water() {
    KASound::PlayOtherBtnSound();
    UIFriend::curRtp = roleId_;
    // Drops an observer left by an earlier tap, so that one reply is not handled twice by this
    // row.
    stopObserving("FriendWater");
    observeOnStage("FriendWater", [this](const ResponseData& reply) { onMessageCallback(reply); });
    KAAction::SendFriendWater(roleId_);
}

void FriendList::onMessageCallback(const ResponseData& reply) {
    stopObserving("FriendWater");
    if (reply.ret == kNoWaterLeft) BuyTimesTips::offer(tr("friend.friend_9"), DialogType::Recharge);
    if (!reply.ok() || JsonUtil::getIntValue(reply.data, "flag") == 1) return;

    // At once: the rows may be rebuilt before the coins have flown.
    for (FriendInfo& info : currentRole().friendInfos) {
        // Changes the role's stored list, not just this row, so a row rebuilt from it comes up
        // without the button.
        if (info.roleId == roleId_) info.waterFlag = 0;
    }
    ui::Widget* button = find("Button_75429");
    ui::Armature* coins =
        button && MoneyTree::isOpen() ? ui::Armature::create("anim/anim/moneyGet.ExportJson") : nullptr;
    // Without coins to show, because the tree is not open or the animation did not load, the
    // button goes at once.
    if (!coins) return hideWaterButton();
    // Stays visible under the coins but takes no second tap while they play.
    button->setTouchable(false);
    button->parent()->addChildAt(coins, button->position(), button->zOrder())->setTag(kCoinsTag);
    coins->onLoop([this, coins] {
        coins->removeFromParent();
        hideWaterButton();
    });
    coins->play("goldGet");
}

void FriendList::hideWaterButton() {
    hide("Button_75429");
}

}  // namespace kx
