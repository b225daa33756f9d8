// The way from the account's login into the world: a server, then a role or a new one, then the city or the guide.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/kit/login/ServerPanels.h"

namespace kx {

struct HeroLook;
struct ResponseData;

/// It must be on stage before "LoginUser" is sent. One panel shows at a time.
class NewLoginLayer : public Layer {
public:
    static NewLoginLayer* create() { return make<NewLoginLayer>(); }
    bool init() override;
    void onEnter() override;

private:
    void onLoggedIn(const ResponseData& reply);
    void onServerList(const ResponseData& reply);
    void onRoleList(const ResponseData& reply);
    void onRoleCreated(const ResponseData& reply);
    void onRoleChosen(const ResponseData& reply);
    void onVideoFinished();

    void showSelectServer(ServerPanel::Side from);
    void showAllServers();
    void showRoleList(std::vector<SobjRole> roles);
    void makeCreateRoleLayer();
    void makeRoleInfoLayer(const HeroLook& hero);
    /// The present panel leaves as its kind does; a server panel slides out to that side.
    void replacePanel(Node* next, ServerPanel::Side exit = ServerPanel::Side::Left);

    void chooseServer(const ServerInfo& server);
    static void chooseRole(const SobjRole& role);
    static void enterGuideBattle();

    std::string username_;
    std::string password_;
    std::vector<ServerInfo> servers_;
    bool isLastServerKnown_ = false;
    Ref<Node> uiLayer_;
    Ref<Node> panel_;
};

}  // namespace kx
