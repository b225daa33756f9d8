// The choice of a friend to fight beside the player in a story mission. The mission screen hears the reply.
#pragma once

#include <json/forwards.h>

#include "engine/scene/Layer.h"
#include "ui/kit/UITools.h"

namespace kx {

struct sFriendBaseInfo {
    int level = 0;       ///< "l"
    int profession = 0;  ///< "rtp"
    int fightValue = 0;  ///< "s"
    int count = 0;       ///< "c"
    int roleId = 0;      ///< "r"
    std::string name;    ///< "n"

    static sFriendBaseInfo fromJson(const Json::Value& entry);
};

class FriendItem : public ui::Panel {
public:
    static FriendItem* create() { return make<FriendItem>(); }
    bool init() override;

    void SetInfor(const sFriendBaseInfo& helper, int area, int difficulty);
};

class HelpBattleFriendLayer : public Layer {
public:
    static HelpBattleFriendLayer* create() { return make<HelpBattleFriendLayer>(); }
    bool init() override;
    void onEnter() override;

    void SetInfo(const std::vector<sFriendBaseInfo>& friends, int area, int difficulty);

private:
    Ref<ui::Layout> root_;
    int area_ = -1;
    int difficulty_ = 0;
};

}  // namespace kx
