// The lobby of a dungeon room: its rewards and its members, which the room's pushes keep current.
#pragma once

#include "ui/missions/rooms/RoomScreen.h"

namespace kx {

enum class RoomEntry { None = -1, Create = 1, Quick, Join, Leaving };

class UIMutiCounterpartLineLayer : public RoomScreen {
public:
    static UIMutiCounterpartLineLayer* create() { return make<UIMutiCounterpartLineLayer>(); }

    bool init() override;
    /// Says what to ask the server for on coming on stage.
    void initLayerInof(RoomEntry kind, int dungeonIndex, int roomId);
    void onEnter() override;

private:
    void loadLayer();
    void onMessageCallback(const ResponseData& message);
    void refreshMember();
    void refreshMemberInfo();
    void leave();
    void invite();
    void roomOut();

    RoomEntry kind_ = RoomEntry::None;
    const AreaDesc* dungeon_ = nullptr;
    int roomId_ = 0;
    std::vector<RoomInfo> members_;
};

}  // namespace kx
