// One row of the friend list or the blacklist.
#pragma once

#include "engine/ui/Panel.h"

namespace kx {

struct FriendInfo;
struct ResponseData;
class UIFriend;

class FriendList : public ui::Panel {
public:
    static FriendList* create(UIFriend* holder) { return make<FriendList>(holder); }
    explicit FriendList(UIFriend* holder) : holder_(holder) {}
    bool init() override;
    void onEnter() override;

    void setInfo(const FriendInfo& info);

private:
    void select();
    void water();
    void onMessageCallback(const ResponseData& reply);
    void hideWaterButton();

    // Not owned. A tap on the row uses it without a check, so it must not be null and must outlive
    // the row.
    UIFriend* holder_;
    // Stays -1 until setInfo, which must come before any tap.
    int roleId_ = -1;
};

}  // namespace kx
