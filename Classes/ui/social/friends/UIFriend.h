// The friends screen: the friend list and the blacklist, beside the money tree.
#pragma once

#include "ui/kit/UITemplat.h"
#include "ui/social/friends/FriendListButton.h"

namespace kx {

struct FriendInfo;
class MoneyTree;

class UIFriend : public UITemplat {
public:
    /// The role id of the row that was tapped last.
    static inline int curRtp = -1;

    static UIFriend* create() { return make<UIFriend>(); }
    static bool isInFriend(int roleId);
    static bool isInBlack(int roleId);
    /// Of `curRtp`, from either list; null when it is in neither.
    static const FriendInfo* getFriendInfo();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    int changeLayerName() override { return LayerId::Friends; }

    /// The height on screen of the row whose card opens next.
    void setCardHeight(float y) { cardHeight_ = y; }

private:
    using Page = FriendListButton::Page;
    enum class TreeButton { Spent = 1, Harvest };

    void setBtnState(Page tab);
    void scrollViewNeedReload();
    void PopChat();
    void onCardChoice(FriendListButton::Choice choice);
    void blacklistChosen();

    void onMessageCallback(const ResponseData& reply);
    void processFriend(const ResponseData& reply);

    void initTree();
    void loadLayer();
    void setFriendOpen(bool open);
    void changeButtonState(TreeButton state);
    void exchangeButtonImg(bool harvests);

    Ref<ui::ScrollView> list_;
    Ref<ui::Widget> treeButton_;
    MoneyTree* tree_ = nullptr;
    Page tab_ = Page::Friend;
    /// Whom this screen's "FriendToBlack" or "FriendDelete" is about, until its reply.
    int pendingRoleId_ = -1;
    float cardHeight_ = 0;
};

}  // namespace kx
