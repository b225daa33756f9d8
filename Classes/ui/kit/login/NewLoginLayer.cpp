/*
 * Leads the player from login into the game, driven by the replies it observes: each handler
 * stores or reads what came and then shows a panel or moves on. After "LoginUser" comes the server
 * list, and once a server is chosen the "GetRoleInfo" reply decides between the role list and the
 * carousel. Panels report choices through callbacks, and replacePanel swaps them in panel_. A role
 * at the opening guide sees the intro video first, and its end starts the guide battle; any other
 * chosen role goes straight to the city.
 */
#include "ui/kit/login/NewLoginLayer.h"

#include <algorithm>

#include "core/app/FirstScene.h"
#include "core/app/KASound.h"
#include "core/app/PlatformSDK.h"
#include "core/app/PlayVideo.h"
#include "core/app/SceneManager.h"
#include "core/net/KAAction.h"
#include "core/net/LoadingLayer.h"
#include "core/net/SocketManager.h"
#include "core/player/PlayerManager.h"
#include "core/startup/LogoLayer.h"
#include "data/JsonUtil.h"
#include "engine/ui/Menu.h"
#include "ui/kit/login/CreateRole.h"
#include "ui/kit/login/HeroLook.h"
#include "ui/kit/login/RoleInfoPanel.h"
#include "ui/kit/login/RoleListPanel.h"
#include "world/battle/BattleManager.h"
#include "world/combat/FighterInfo.h"

namespace kx {
namespace {

using Side = ServerPanel::Side;

/// The guide of a role that has not yet fought its first battle.
constexpr int kOpeningGuide = 33;
constexpr const char* kEnterGuide = "enterGuide";
constexpr float kGuideDelaySeconds = 0.5f;

void requestServerList() {
    KAAction::SendApplyServerListData(PlatformSDK::GAME_PLATFORM_CUR);
}

void playIntro() {
    PlayVideo::shareInstance().initVideo("mh.mp4");
}

}  // namespace

bool NewLoginLayer::init() {
    // These copies are what onLoggedIn writes back to the store once the login has succeeded.
    username_ = LoginStore::username();
    password_ = LoginStore::password();
    uiLayer_ = addChild(ui::WidgetLayer::create());
    return true;
}

void NewLoginLayer::onEnter() {
    Layer::onEnter();
    // Wraps a handler so that it sees successful replies only; a failed one leaves the present
    // panel as it is. The inner lambda copies the member pointer because it outlives this call.
    const auto onSuccess = [this](const char* name, void (NewLoginLayer::*handler)(const ResponseData&)) {
        observeOnStage(name, [this, handler](const ResponseData& reply) {
            if (reply.ok()) (this->*handler)(reply);
        });
    };
    onSuccess("LoginUser", &NewLoginLayer::onLoggedIn);
    onSuccess("GetRoleInfo", &NewLoginLayer::onRoleList);
    onSuccess("RegistPlayer", &NewLoginLayer::onRoleCreated);
    onSuccess("LoginChoose", &NewLoginLayer::onRoleChosen);
    // Observed without the filter: a failed list must still bring up a panel, from which the
    // player can try again.
    observeOnStage("GetServerInfo", [this](const ResponseData& reply) { onServerList(reply); });
    observeOnStage("playVideoFinish", [this] { onVideoFinished(); });
}

void NewLoginLayer::replacePanel(Node* next, Side exit) {
    // The slide is for one server panel following another. When something else follows, or next is
    // null, the cast fails and the panel is removed at once in the last branch.
    if (auto* servers = dynamic_cast<ServerPanel*>(panel_.get()); servers && dynamic_cast<ServerPanel*>(next)) {
        servers->slideOut(exit);
    } else if (auto* carousel = dynamic_cast<CreateRole*>(panel_.get())) {
        carousel->setZOrder(1);  // It leaves in front of what follows.
        // The carousel is not removed here, as it takes itself away after its heroes have left.
        // For that time it shares uiLayer_ with the next panel, though panel_ already holds the
        // new one.
        carousel->removeMyLayer();
    } else {
        uiLayer_->removeChild(panel_);
    }
    panel_ = uiLayer_->addChild(next);
}

// --- The account and the server.

void NewLoginLayer::onLoggedIn(const ResponseData& reply) {
    // The id must be stored before the list arrives, because onServerList looks for the server by
    // it.
    LoginStore::setLastServerId(JsonUtil::getStringValue(reply.data, "lastPlat"));
    if (FirstScene* scene = SceneManager::m_firstScene.get()) scene->logoLayer()->changeUser();
    LoginStore::setUsername(username_);
    LoginStore::setPassword(password_);
    requestServerList();
}

void NewLoginLayer::onServerList(const ResponseData& reply) {
    // After a failure servers_ keeps what an earlier reply brought; if there was none it is empty,
    // and showAllServers offers a retry.
    if (reply.ok()) servers_ = readServers(reply.data);
    const auto last = std::ranges::find(servers_, LoginStore::lastServer().sid, &ServerInfo::sid);
    // Covers an empty list as well as a remembered server that is no longer listed.
    if (last == servers_.end()) return showAllServers();
    // What is stored beside the id may be missing, out of date, or another server's.
    LoginStore::setLastServer(*last);
    isLastServerKnown_ = true;
    showSelectServer(Side::Right);
}

void NewLoginLayer::showSelectServer(Side from) {
    // The suggestion is null while servers_ is empty, and otherwise points into servers_.
    auto* panel = SelectServerPanel::create(
        LoginStore::lastServer(), recommendedServer(servers_),
        [this](const ServerInfo& server) { chooseServer(server); }, [this] { showAllServers(); });
    replacePanel(panel, Side::Right);
    if (panel) panel->slideIn(from);
}

void NewLoginLayer::showAllServers() {
    const LoginAction back = [this] { showSelectServer(Side::Left); };
    // Going back leads to the last server's panel, so without a known last server the action is
    // null.
    auto* panel = AllServersPanel::create(
        servers_, [this](const ServerInfo& server) { chooseServer(server); }, isLastServerKnown_ ? back : nullptr);
    // The sides mirror each other: here the old panel leaves to the left and the new one comes
    // from the right, while the way back enters from the left and pushes this one out to the
    // right.
    replacePanel(panel, Side::Left);
    if (!panel) return;
    if (servers_.empty()) panel->offerRetry(requestServerList);
    panel->slideIn(Side::Right);
}

void NewLoginLayer::chooseServer(const ServerInfo& server) {
    LoginStore::setLastServer(server);
    isLastServerKnown_ = true;
    // The profile may not exist yet, in which case just the settings remember the server.
    if (PlayerProfile* account = PlayerManager::sharedManager().playerProfile) account->serverId = server.sid;

    NetworkManager& network = NetworkManager::getInstance();
    // The addresses are set before the two requests below, so that requests from here on find the
    // chosen server's.
    network.setBaseUrl(ServerGroup::Main, server.ip);
    network.setBaseUrl(ServerGroup::Chat, server.cip);
    network.setBaseUrl(ServerGroup::Fight, server.fip);
    network.setBaseUrl(ServerGroup::Socket, server.socketHost);
    KAAction::SendLastPlat(server.sid);
    KAAction::SendApplyEnter();
}

// --- The role.

void NewLoginLayer::onRoleList(const ResponseData& reply) {
    std::vector<SobjRole> roles = readRoles(reply.data, LoginStore::lastRoleId());
    // An account without roles goes straight to creating one.
    roles.empty() ? makeCreateRoleLayer() : showRoleList(std::move(roles));
}

void NewLoginLayer::showRoleList(std::vector<SobjRole> roles) {
    replacePanel(RoleListPanel::create(std::move(roles), {.start = chooseRole,
                                                          .createRole = [this] { makeCreateRoleLayer(); },
                                                          .back = [this] { showSelectServer(Side::Left); }}));
}

void NewLoginLayer::chooseRole(const SobjRole& role) {
    KASound::stopMusicSound();
    // A role of unknown profession gets no dialogue but still enters the game.
    playStartDialogue(role.profession);
    KAAction::SendSelectRoleEnterGame(role.id);
    LoginStore::setLastRoleId(role.id);
}

void NewLoginLayer::makeCreateRoleLayer() {
    CreateRole* carousel = CreateRole::create();
    replacePanel(carousel);

    // The buttons are the carousel's children and leave with it, so their handlers can hold a
    // plain pointer to it.
    Node* buttons = carousel->addChild(ui::WidgetLayer::create(ui::Menu::kDefaultPriority), CreateRole::kButtonsZ);
    addBackButton(buttons, "backBtn", [this, carousel] {
        // Taps during a turn are ignored. On the way out the carousel is busy too, so a second tap
        // cannot replace the panel again.
        if (!carousel->isBusy()) showSelectServer(Side::Left);
    });
    addLoginButton(buttons, "createBtn", "chuangjianjuese_wb_001.png", LoginSkin::kCreate, {width() - 150, 54},
                   [this, carousel] {
                       if (!carousel->isBusy()) makeRoleInfoLayer(carousel->selectedHero());
                   });
}

void NewLoginLayer::makeRoleInfoLayer(const HeroLook& hero) {
    replacePanel(RoleInfoPanel::create(hero, [this] { makeCreateRoleLayer(); }));
}

// --- Into the world.

void NewLoginLayer::onRoleCreated(const ResponseData&) {
    // The panel may have been replaced by the time the reply comes, hence the cast.
    if (auto* panel = dynamic_cast<RoleInfoPanel*>(panel_.get())) panel->standStill();
    if (currentRole().guideId == kOpeningGuide) playIntro();
}

void NewLoginLayer::onRoleChosen(const ResponseData&) {
    // The socket is not opened on this path yet; onVideoFinished does that after the intro.
    if (currentRole().guideId == kOpeningGuide) return playIntro();
    SocketManager::sharedManager().createSocket(SocketSlot::Main);
    BattleManager::sharedManager().returnToCity();
}

void NewLoginLayer::onVideoFinished() {
    SocketManager::sharedManager().createSocket(SocketSlot::Main);
    // chooseRole stores the id of a role picked from the list, but a newly created one is first
    // remembered here.
    LoginStore::setLastRoleId(currentRole().roleId);
    LoadingLayer::Instance().enterLoading(kEnterGuide);
    // The loading screen gets half a second on stage before the battle is set up. The timer bears
    // the same name as the loading.
    scheduleOnce(kEnterGuide, kGuideDelaySeconds, enterGuideBattle);
}

void NewLoginLayer::enterGuideBattle() {
    BattleManager::sharedManager().enterGame(kGuideLevelId, GameType::Guide, {FighterInfo::getNewGuildFighter()});
    // Reports success under the name that enterLoading was given; the two must stay the same.
    KAAction::localCallback(ResultCode::kSuccess, kEnterGuide);
}

}  // namespace kx
