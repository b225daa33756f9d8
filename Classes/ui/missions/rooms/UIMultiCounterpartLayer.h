// The room browser of the multi-player dungeons: the dungeons on the left, the chosen one's open rooms on the right.
#pragma once

#include "ui/missions/rooms/UIMutiCounterpartLineLayer.h"

namespace kx {

class UIMultiCounterpartButton;

/// One room a member of "array"; its level is that of its highest member.
std::vector<RoomInfo> readRooms(const Json::Value& reply);
bool roomAdmits(const RoomInfo& room, int level);

class UIMultiCounterpartLayer : public RoomScreen {
public:
    static UIMultiCounterpartLayer* create() { return make<UIMultiCounterpartLayer>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void loadLayer();
    void onSelectChange(int index);
    void askForRooms() const;
    void refreshData(const Json::Value& reply);
    void refresh();
    /// Does nothing until a dungeon is chosen.
    void enterRoom(RoomEntry kind, int roomId = 0);

    std::vector<UIMultiCounterpartButton*> dungeonButtons_;
    int selected_ = kNoDungeon;
};

}  // namespace kx
