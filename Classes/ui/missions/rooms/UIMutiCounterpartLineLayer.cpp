/*
 * Enters a room in the way it was told to and shows the dungeon's rewards and the members.
 * initLayerInof has to run before the layer comes on stage, because onEnter picks the request by
 * kind_. Each successful push is taken as the full list of members and redraws all the places.
 * Once leave has set kind_ to Leaving, the next successful message leads back to the room browser
 * instead.
 */
#include "ui/missions/rooms/UIMutiCounterpartLineLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "data/JsonUtil.h"
#include "data/MissionTables.h"
#include "data/TextManager.h"
#include "ui/missions/rooms/UIMultiCounterpartLayer.h"
#include "ui/missions/rooms/UIMutiCounterpartInviteLayer.h"
#include "ui/social/chat/ChatLayer.h"
#include "world/render/RoleShow.h"

namespace kx {
namespace {

constexpr int kLobbyPriority = -120;
constexpr int kFigureTag = 10000;

}  // namespace

bool UIMutiCounterpartLineLayer::init() {
    if (!RoomScreen::init() || !loadScreen("UIPvpTrap.json", kLobbyPriority)) return false;
    onButton("btn_close", [this] { leave(); });
    onButton("btn_leave", [this] { leave(); });
    onButton("btn_invite", [this] { invite(); });
    onButton("btn_msg", [this] {
        // The lobby's buttons come before a window's own, so they hide for as long as the chat covers them.
        const WeakRef<Node> chat = addChild(ChatLayer::create());
        // The weak reference turns null when the chat is gone, and the next tick shows the layout
        // again.
        schedule("chat", 0, [this, chat] { root_->setVisible(!chat); });
    });
    onButton("btn_start", [] {});  // No battle starts from a room.
    // No members are known yet, so this marks all three places vacant until the first push.
    refreshMemberInfo();
    return true;
}

void UIMutiCounterpartLineLayer::initLayerInof(RoomEntry kind, int dungeonIndex, int roomId) {
    kind_ = kind;
    dungeon_ = dungeonAt(dungeonIndex);
    roomId_ = roomId;
}

void UIMutiCounterpartLineLayer::onEnter() {
    RoomScreen::onEnter();
    // One handler serves both pushes, and it is registered before the requests below so that their
    // answers find it.
    for (const char* name : {"RoomEnterPlayer", "RoomOutPlayer"})
        observeOnStage(name, [this](const ResponseData& message) { onMessageCallback(message); });
    KASound::playOpenSurface();
    if (!dungeon_) return;
    // At most one of these three applies. Create and Quick name the dungeon and leave the room to
    // the server; Join names the room.
    if (kind_ == RoomEntry::Create) KAAction::SendRoomCreate(dungeon_->id);
    if (kind_ == RoomEntry::Quick) KAAction::SendRoomQuickEnter(dungeon_->id);
    if (kind_ == RoomEntry::Join) KAAction::SendRoomEnterPlayer(roomId_);
    loadLayer();
}

void UIMutiCounterpartLineLayer::loadLayer() {
    root_->setText("dungeonName", tr(fmt::format("areaDesc.areaName.A{}", dungeon_->id)));
    root_->setPicture("dungeonIcon", dungeon_->areaIcon);
    root_->setNumber("lb_exp", dungeon_->expirence);
    root_->setNumber("Label_26740_4", dungeon_->coin);
    root_->setNumber("Label_26740_3", dungeon_->exploit);
}

void UIMutiCounterpartLineLayer::onMessageCallback(const ResponseData& message) {
    // The kind is None until initLayerInof has been called, and messages are then ignored.
    if (!message.ok() || kind_ == RoomEntry::None) return;
    if (kind_ == RoomEntry::Leaving) return roomOut();
    // The list is replaced, not merged, so a player who has left drops out of it.
    members_.clear();
    for (const Json::Value& member : JsonUtil::elements(message.data, "array"))
        members_.push_back(readRoomPlayer(member, "ic"));
    refreshMember();
}

void UIMutiCounterpartLineLayer::refreshMember() {
    for (int place = 0; place < kRoomPlaces; ++place) {
        ui::Widget* stand = root_->find(fmt::format("img_Bottom{}", place));
        if (!stand) continue;
        // Each place has a tag of its own, 10002 for place 2. The old figure goes first, or
        // figures would stack up with every push; a vacated place is cleared by the same line.
        stand->removeChildByTag(kFigureTag + place);
        if (place < std::ssize(members_))
            stand->addChild(RoleShow::getRoleShow(members_[place].captainProfession), 1, kFigureTag + place);
    }
    refreshMemberInfo();
}

void UIMutiCounterpartLineLayer::refreshMemberInfo() {
    // Every place is written on each call, taken or not, so that a vacated one loses its flag,
    // name and level.
    for (int place = 0; place < kRoomPlaces; ++place) {
        const RoomInfo* member = place < std::ssize(members_) ? &members_[place] : nullptr;
        // `members` carries "ic" here, and 1 marks the captain.
        root_->show(fmt::format("img_flag{}", place), member && member->members == 1);
        root_->show(fmt::format("vacant{}", place), !member);
        root_->setText(fmt::format("lb_Name{}", place), member ? member->name : "");
        root_->setText(fmt::format("lb_Level{}", place), member ? fmt::format("Lv.{}", member->captainLevel) : "");
    }
}

void UIMutiCounterpartLineLayer::leave() {
    if (!dungeon_) return;
    // Set before the request, so that the answer is already taken as the end of the stay.
    kind_ = RoomEntry::Leaving;
    KAAction::SendRoomOutPlayer(dungeon_->id);  // The server takes the dungeon's id for the room's.
}

void UIMutiCounterpartLineLayer::invite() {
    // The room's id comes from a member because roomId_ is 0 after Create or Quick. Before the
    // first push there is no member, and the button does nothing.
    if (dungeon_ && !members_.empty())
        replaceWith(UIMutiCounterpartInviteLayer::create(dungeon_->id, members_.front().roomId));
}

void UIMutiCounterpartLineLayer::roomOut() {
    replaceWith(UIMultiCounterpartLayer::create());
}

}  // namespace kx
