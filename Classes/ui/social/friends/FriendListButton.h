// The player card: another player's name above what can be done with them.
#pragma once

#include "ui/kit/UITools.h"

namespace kx {

struct ResponseData;

/// Placed by the foot of its plate. Any tap closes it, once its buttons have had that tap.
class FriendListButton : public Layer {
public:
    enum class Page { Friend = 1, Blacklisted, Stranger };
    enum class Choice { Delete, Chat, Blacklist, AddFriend };

    static FriendListButton* create() { return make<FriendListButton>(); }
    bool init() override;

    int getRoleId() const { return roleId_; }
    void setRoleId(int roleId) { roleId_ = roleId; }
    const std::string& getPid() const { return pid_; }
    void setPid(std::string pid) { pid_ = std::move(pid); }
    /// The player's name, not the node's.
    void setName(std::string name);
    void setPage(Page page);
    /// As near to that point as leaves the whole card on screen. Call it after `setPage`.
    void placeAt(Vec2 point);
    /// A finger's breadth to the right of the finger, or to its left where the screen ends, with the foot at that
    /// height: a second tap where the first one fell presses none of its buttons. Call it after `setPage`.
    void placeBeside(Vec2 finger, float foot);

    /// In the city the card acts by itself: `addListener`, then `useOwnListener`, which names the buttons for that.
    void addListener();
    void useOwnListener();
    /// On the friends screen the host acts.
    void SetTarget(std::function<void(Choice)> handler) { handler_ = std::move(handler); }

    /// Has the next successful "GetFightInfo" go to `netWorkGetPlayerInfo`. No screen asks for that reply.
    static void awaitFightInfo();
    /// Opens the duel socket and offers the server the reply's first fighter.
    static void netWorkGetPlayerInfo(const ResponseData& reply);

    void onTouchEnded(const Touch& touch) override;

private:
    void OnClick(Choice choice) const;
    ui::Widget* button(Choice choice) const { return buttons_[static_cast<size_t>(choice)]; }

    Ref<ui::Layout> root_;
    Ref<ui::Widget> plate_;
    std::vector<Ref<ui::Widget>> buttons_;
    std::function<void(Choice)> handler_;
    std::string playerName_;
    std::string pid_;
    int roleId_ = -1;
};

}  // namespace kx
