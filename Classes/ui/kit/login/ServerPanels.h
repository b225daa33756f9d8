// The two ways to pick a server: the short offer of the last and a new one, and the pages of all.
#pragma once

#include "engine/ui/Widgets.h"
#include "ui/kit/login/LoginButtons.h"

namespace kx {

/// A screen-sized panel that slides in from one side, and out to one.
class ServerPanel : public ui::Panel {
public:
    enum class Side { Left = -1, Right = 1 };

    bool init() override;
    void slideIn(Side from);
    /// Removes the panel once it is out of sight.
    void slideOut(Side to);

protected:
    /// Its children are placed from its centre.
    Ref<ui::Widget> board_;
};

class SelectServerPanel : public ServerPanel {
public:
    /// Without a `suggested` server there is no button for one.
    static SelectServerPanel* create(const ServerInfo& last, const ServerInfo* suggested,
                                     const ServerButton::Handler& chosen, LoginAction showAll);
};

class AllServersPanel : public ServerPanel {
public:
    /// Without a `back` action there is no button for it.
    static AllServersPanel* create(std::vector<ServerInfo> servers, ServerButton::Handler chosen, LoginAction back);
    /// For a list that has not arrived.
    void offerRetry(LoginAction retry);

private:
    void addPages();
    void fillPage(Node* page, int index);

    std::vector<ServerInfo> servers_;
    ServerButton::Handler chosen_;
};

}  // namespace kx
