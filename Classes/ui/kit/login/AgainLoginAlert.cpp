/*
 * Lets the player log the same role in again from a dialog that hangs on the director's
 * notification node, apart from the running scene. The button sends the request, and the
 * "LoginChoose" reply comes back to postHandler. Success takes the dialog away, opens the main
 * socket and returns to the city; a failure leaves the dialog up for another try.
 */
#include "ui/kit/login/AgainLoginAlert.h"

#include "core/app/FirstScene.h"
#include "core/app/SceneManager.h"
#include "core/net/KAAction.h"
#include "core/net/SocketManager.h"
#include "core/player/RoleProfile.h"
#include "data/TextManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"
#include "world/battle/BattleManager.h"
#include "world/view/RoleScenes.h"

namespace kx {

void AgainLoginAlert::show() {
    Director& director = Director::instance();
    if (director.runningScene() == SceneManager::m_firstScene.get()) return;
    director.setNotificationNode(create());
}

bool AgainLoginAlert::init() {
    addChild(MaskLayer::create());
    ui::Layout* layout = UITools::addLayout(this, "NoTaskTip.json", TouchPriority::kSystemDialog, 10);
    if (!layout) return false;
    layout->hide("Panel_62595");
    layout->setText("lb_content", tr("prompt.P61"));
    addButton(layout, "btn_confirm", "queding_wb001.png", KAButtonType::Gold, {479, 262}, [this] { onBtnClick(); });

    // Whatever the button does not take ends here, ahead of every window.
    ui::Panel* wall = layout->parent()->addChild(ui::Panel::create(size()), -1);
    wall->setTouchable(true);
    return true;
}

void AgainLoginAlert::onEnter() {
    Layer::onEnter();
    observeOnStage("LoginChoose", [this](const ResponseData& reply) { postHandler(reply); });
}

void AgainLoginAlert::onBtnClick() {
    // Sets the flag and tests its old value in one go, so only the first tap sends a request until
    // a reply arrives.
    if (std::exchange(isWaiting_, true)) return;
    logLine("again logining...");
    KAAction::SendSelectRoleEnterGame(currentRole().roleId);
}

void AgainLoginAlert::postHandler(const ResponseData& reply) {
    // Cleared before the result is checked; otherwise a refused login would leave the button dead.
    isWaiting_ = false;
    if (!reply.ok()) return;
    Director& director = Director::instance();
    // This may release the dialog itself, so nothing below touches a member.
    director.setNotificationNode(nullptr);
    SocketManager::sharedManager().createSocket(SocketSlot::Main);

    BattleManager& worlds = BattleManager::sharedManager();
    worlds.returnToCity();
    // Only a world's own scene picks the request up by itself.
    if (director.runningScene() != worlds.getScene()) worlds.realEnterGame();
}

}  // namespace kx
