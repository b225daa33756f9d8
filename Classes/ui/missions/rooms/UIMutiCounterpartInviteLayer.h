// The players nearby, each with a button that invites them to a dungeon room.
#pragma once

#include "ui/missions/rooms/RoomScreen.h"

namespace kx {

class UIMutiCounterpartInviteLayer : public RoomScreen {
public:
    static UIMutiCounterpartInviteLayer* create(int dungeonId, int roomId) {
        return make<UIMutiCounterpartInviteLayer>(dungeonId, roomId);
    }
    UIMutiCounterpartInviteLayer(int dungeonId, int roomId) : dungeonId_(dungeonId), roomId_(roomId) {}

    bool init() override;
    void onEnter() override;

private:
    void onMessageCallback(const ResponseData& reply);
    void refreshTableView(const Json::Value& players);

    int dungeonId_;
    int roomId_;
    bool awaitsNearby_ = false;
};

}  // namespace kx
