/*
 * Asks for the players nearby when btn_near is tapped and lists them, each with a button that
 * invites into the dungeon and room given at construction. The flag awaitsNearby_ ties a reply to
 * that tap, and a reply that comes without it is ignored.
 */
#include "ui/missions/rooms/UIMutiCounterpartInviteLayer.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "data/JsonUtil.h"
#include "ui/kit/TouchPriority.h"

namespace kx {

/// One player who can be invited.
class UIMultiScripteButton : public RoomRow {
public:
    void initLayer(ui::Layout& layout, const RoomInfo& player) {
        dress(layout);
        setText("group_name", player.name);
        setNumber("lb_level", player.captainLevel);
        // `members` holds the player's "s" figure here, not a head count.
        setNumber("lb_power", player.members);
    }
};

bool UIMutiCounterpartInviteLayer::init() {
    if (!RoomScreen::init() || !loadScreen("UIPvpInvite.json", TouchPriority::kWindow)) return false;
    onButton("btn_close", [this] { removeFromParent(); });
    // Makes a nearby reply that is still under way go unused; the rows already shown stay.
    onButton("btn_friend", [this] { awaitsNearby_ = false; });
    onButton("btn_near", [this] {
        awaitsNearby_ = true;
        KAAction::SendGetNearInvitePlayers();
    });
    return true;
}

void UIMutiCounterpartInviteLayer::onEnter() {
    RoomScreen::onEnter();
    observeOnStage("GetNearInvitePlayers", [this](const ResponseData& reply) { onMessageCallback(reply); });
    KASound::playOpenSurface();
}

void UIMutiCounterpartInviteLayer::onMessageCallback(const ResponseData& reply) {
    // The exchange clears the flag even when the reply has failed, so one tap fills the list at
    // most once.
    if (std::exchange(awaitsNearby_, false) && reply.ok()) refreshTableView(JsonUtil::elements(reply.data, "array"));
}

void UIMutiCounterpartInviteLayer::refreshTableView(const Json::Value& players) {
    ui::ListView* list = emptiedList("players");
    if (!list) return;
    root_->show("hint", players.empty());
    for (const Json::Value& entry : players) {
        const RoomInfo player = readRoomPlayer(entry, "s");
        auto* row = make<UIMultiScripteButton>();
        row->initLayer(*root_, player);
        // The pid is copied into the handler, since `player` lives only for this turn of the loop.
        row->onTap("yaoqing", [this, pid = player.pid] { KAAction::SendInvitePlayers(dungeonId_, roomId_, {pid}); });
        list->addChild(row);
    }
}

}  // namespace kx
