/*
 * Runs the city HUD: it loads the left and right layouts, wires their buttons to modules and
 * windows, and hangs the task tracker, chat strip and module icons on them. init() builds what
 * lasts; each onEnter() subscribes to notifications, redraws what depends on the role and starts
 * the guide, which onExit() removes. Guides, tips, task flourishes and the show of new functions
 * compete for the screen, so most entry points first ask isGuiding() or isShowRunning().
 */
#include "ui/kit/hud/MainLayer.h"

#include "core/app/KASound.h"
#include "core/app/PlatformSDK.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "data/JsonUtil.h"
#include "data/TaskTables.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "ui/kit/StaminaPurchase.h"
#include "ui/kit/TipLayer.h"
#include "ui/kit/UITools.h"
#include "ui/kit/guide/NewguideLayer.h"
#include "ui/kit/hud/ChatStrip.h"
#include "ui/kit/hud/MsgBall.h"
#include "ui/kit/hud/NewFunctionShow.h"
#include "ui/kit/hud/RoleStatus.h"
#include "ui/kit/hud/ServerTips.h"
#include "ui/kit/hud/TaskTracker.h"
#include "ui/kit/hud/WeaponHint.h"
#include "ui/social/tasks/TaskListLayer.h"
#include "world/battle/BattleManager.h"
#include "world/city/PathfindManager.h"
#include "world/combat/FighterInfo.h"

namespace kx {
namespace {

constexpr int kShowZ = 120;
constexpr int kBannerZ = 999;
constexpr int kTipZ = 1000;
constexpr int kCardDrawGuide = 4;
constexpr int kHorcruxGuide = 15;
constexpr int kSpiritGuide = 16;
constexpr int kShowHasEnded = 103;
constexpr const char* kFold = "Animation0";
constexpr const char* kUnfold = "Animation1";
// Also the time sought to when an animation must stand at its end.
constexpr float kFoldSeconds = 0.4f;

// Not an owner. The constructor sets it and the destructor clears it, so it never points at a dead
// HUD.
MainLayer* latestHud = nullptr;

// Changes the icon table in memory, so the mark stays off for later icons too, then has the icons
// on show redraw their sparkle. Only an effect of 1 is cleared; other values stay.
void clearNewMark(int module) {
    const MainIconDesc* row = MainIconLib::GetMainIconDescByModularID(module);
    if (!row || row->effect != 1) return;
    MainIconLib::descs.find(row->id)->effect = 0;
    postNotification("MainEffectRefresh");
}

void comeInBattlePVP(const ResponseData& reply) {
    const Json::Value& duellists = JsonUtil::elements(reply.data, "array");
    // A failed reply, or one with fewer than two duellists, starts no battle.
    if (!reply.ok() || duellists.size() < 2) return;
    const FighterList fighters{FighterInfo::createWithJson(duellists[0]), FighterInfo::createWithJson(duellists[1])};
    if (fighters[0] && fighters[1]) BattleManager::sharedManager().enterGame(-1, GameType::Duel, fighters);
}

void onRechargeClose() {
    if (currentRole().firstRechargeId > 0) openModule(Module::FirstCharge);
}

}  // namespace

MainLayer* cityHud() {
    // A HUD without a parent counts as absent, even though it is still alive.
    return latestHud && latestHud->parent() ? latestHud : nullptr;
}

MainLayer::MainLayer()
    : icons_(*this, [this](int module) {
          KASound::PlayOtherBtnSound();
          ClickUI(module);
      }) {
    latestHud = this;
}

MainLayer::~MainLayer() {
    // A newer HUD may have been built before this one dies; its pointer must stay.
    if (latestHud == this) latestHud = nullptr;
}

bool MainLayer::init() {
    rightRoot_ = addChild(UITools::loadLayout("MainRightLayer.json"));
    leftRoot_ = addChild(UITools::loadLayout("MainLeftLayer.json"));
    // The steps below search and fill both roots, so neither may be missing.
    if (!rightRoot_ || !leftRoot_) return false;
    rightRoot_->setPosition(UITools::CalculateUIPoint(UIalignment::Right, rightRoot_->size()));
    leftRoot_->setPosition(UITools::CalculateUIPoint(UIalignment::Left, leftRoot_->size()));

    addChild(RoleStatus::create(leftRoot_));
    tracker_ = addChild(TaskTracker::create(rightRoot_));
    addChild(BallContainer::create());
    addChatStrip();
    // The tips are one shared node that may still hang on an earlier HUD, and a node can have only
    // one parent.
    ServerTips::getInstance().removeFromParent();
    addChild(&ServerTips::getInstance(), -1);

    wireButtons();
    setRightPanelOpen(true);
    setClientNewsTitle(false);
    observe("OpenRechargeSurface", [this] { OpenRechargeBtn(); });
    return true;
}

void MainLayer::addChatStrip() {
    constexpr Vec2 kPadding{10, 6};
    // Takes back the shift that init() gave the right root.
    if (ui::Widget* corner = rightRoot_->find("Panel_15760")) corner->setX(corner->x() - rightRoot_->x());
    ui::Widget* plate = rightRoot_->find("ImageView_15761");
    if (!plate) return;
    ChatStrip* strip = ChatStrip::create({plate->width() - 2 * kPadding.x, plate->height() - 2 * kPadding.y});
    plate->addChildAt(strip, kPadding, 2)->setName("chatUIListViewEx");
}

void MainLayer::onClick(std::string_view button, std::function<void()> action) {
    ui::Widget* widget = findIfAny(button);
    // A button missing from the layout is logged and left unwired; the rest of the HUD still
    // works.
    if (!widget) return logLine("unknown btn %s", std::string(button).c_str());
    widget->onTap([action = std::move(action)] {
        KASound::PlayOtherBtnSound();
        action();
    });
}

void MainLayer::wireButtons() {
    constexpr std::pair<std::string_view, int> kModuleButtons[]{
        {"Button_32268_0", Module::Recharge},
        {"Button_32268_0_0", Module::GoldExchange},
        {"Button_1477_0_0_0", Module::Rewards},
        {"ML_RoleHeadBtn", Module::Attributes},
    };
    constexpr std::pair<std::string_view, HudWindow> kWindowButtons[]{
        {"ML_MailBtn", HudWindow::Mail},
        {"ML_NoticeBtn", HudWindow::Notices},
        {"Button_1477_0_0_0_0", HudWindow::Notices},
        {"Button_30951", HudWindow::Vip},
        {"Button_16646", HudWindow::Chat},
    };
    for (const auto& row : kModuleButtons) onClick(row.first, [module = row.second] { openModule(module); });
    for (const auto& row : kWindowButtons) onClick(row.first, [window = row.second] { openWindow(window); });
    onClick("Button_32268", offerStamina);
    onClick("MainFreeRestBtn", [this] { showTip(static_cast<int>(TipType::FreeRest)); });
    onClick("btn_task", [this] { tracker_->follow(); });
    onClick("SwapBtn", [this] { swapRightPanel(); });
    onClick("ML_ClientServerBtn", [this] {
        setClientNewsTitle(false);
        PlatformSDK::startIM();
    });
}

void MainLayer::onEnter() {
    WidgetLayer::onEnter();
    addObservers();
    icons_.refresh();
    initTask(0);
    // Has to come before onNoticClose() and the last line, since both ask isGuiding(), which needs
    // guide_.
    NewGuideCall();
    onNoticClose();
    onMailChange();
    refreshFreeRest();
    if (isGuiding()) currentRole().showGainTip = false;
}

void MainLayer::onExit() {
    WidgetLayer::onExit();
    removeChild(guide_.get());
    // Dropped with the stage, so that the next entry builds a guide afresh from the saved guideId.
    guide_ = nullptr;
}

void MainLayer::NewGuideCall() {
    // These guides resume inside a window.
    const int saved = currentRole().guideId;
    if (saved == GuideId::SecondDraw) openModule(Module::CardDraw);
    if (saved == GuideId::OpenCards) openModule(Module::Cards);
    if (saved == GuideId::RankUp || saved == GuideId::InlayStones) openWindow(HudWindow::BagStones);
    // Comes after the windows above, because the first step runs during creation and may need a
    // control inside one of them.
    guide_ = NewguideLayer::createNewguide(this, GuideMode::City);
}

NewguideLayer* MainLayer::guide() const {
    return guide_.get();
}

bool MainLayer::isGuiding() const {
    // False also when a guide exists but is not taking the touches.
    return guide_ && guide_->isStepActive();
}

void MainLayer::addObservers() {
    for (const char* name :
         {"chouka_true", "chouka_false", "lingjiang_true", "lingjiang_false", "backpack", "skill", "activity"}) {
        // The dot follows the text carried, not the notification's name: "backpack" may bring
        // "wuqi_true", which lights the weapon icon.
        observeOnStage(name, [this](const Payload& hint) { icons_.tiShiTiShiTiShi(hint.text()); });
    }
    observeOnStage("MissionVitalityReceive",
                   [this] { icons_.showRedDot("huoyuedu-tb001", TaskManager::getInstance().hasVitHasNoChecked()); });
    observeOnStage("onTaskChange", [this](int change) { initTask(change); });
    observeOnStage("MAILNEEDUPDATE", [this] { onMailChange(); });
    observeOnStage("NewFunctionStart", [this](const Payload& redrawOnly) { NewFunctionStart(redrawOnly); });
    observeOnStage("PaomaDeng", [](int kind) { postForwardMarquee(kind); });
    // The sync announces no change of the free stamina, so it is looked at with each gift and each poll.
    for (const char* name : {"FreeGetPhysicalPost", "ReceiveMessage"})
        observeOnStage(name, [this] { refreshFreeRest(); });
    observeOnStage("isWuqiUp", [this] { updateWuqiJinJie(); });
    observeOnStage("showTip", [this](int type) { showTip(type); });
    observeOnStage("onRechargeClose", [] { onRechargeClose(); });
    observeOnStage("BoundleRewardLayer", [this] { onNoticClose(); });
    observeOnStage("ComeInBattle", [](const ResponseData& reply) { comeInBattlePVP(reply); });
}

void MainLayer::ClickUI(int module) {
    removeTaskList();
    clearNewMark(module);
    // While guideIndex is 15, pressing Cards closes the task list and clears the new mark, but
    // opens nothing.
    if (module == Module::Cards && currentRole().guideIndex == kHorcruxGuide) return;
    openModule(module);
}

void MainLayer::OpenRechargeBtn() {
    // Asked from another scene, it waits until the HUD is back on stage and is the host of windows again.
    scheduleOnce("recharge", 0, [] { openModule(Module::Recharge); });
}

void MainLayer::swapRightPanel() {
    // Jumps to the end of the animation that led here before playing the opposite one, so a press
    // in mid-movement starts from a settled pose.
    rightRoot_->seek(rightPanelOpen_ ? kUnfold : kFold, kFoldSeconds);
    rightRoot_->play(rightPanelOpen_ ? kFold : kUnfold);
    setRightPanelOpen(!rightPanelOpen_);
}

void MainLayer::OpenMainIcon() {
    // The fold is stopped first, or it would go on moving the panel after the jump to the unfolded
    // pose.
    rightRoot_->stop(kFold);
    rightRoot_->seek(kUnfold, kFoldSeconds);
    setRightPanelOpen(true);
}

// Records the state and swaps the chat button only; moving the panel is up to the caller.
void MainLayer::setRightPanelOpen(bool open) {
    rightPanelOpen_ = open;
    // The chat button stands where the icons do.
    rightRoot_->show("Button_16646", !open);
}

void MainLayer::addGlintAction(bool shown) {
    if (!navigationBanner_) {
        navigationBanner_ = addChildAt(ui::ImageView::create("zidongxunlu-wb.png"), size().at({0.5f, 0.79f}), kBannerZ);
        navigationBanner_->setName("navigationBanner");
    }
    navigationBanner_->setVisible(shown);
    // Ends the earlier blink, so repeated calls do not stack several on the banner.
    navigationBanner_->stopAllActions();
    if (shown) navigationBanner_->run(act::forever(act::sequence({act::fadeIn(1), act::fadeOut(1)})));
}

void MainLayer::setClientNewsTitle(bool shown) {
    rightRoot_->show("ML_NewInfo_BK", shown);
}

void MainLayer::showTip(int type) {
    if (isGuiding()) {
        currentRole().showGainTip = false;
        return;
    }
    const auto tipType = static_cast<TipType>(type);
    // New equipment gets no tip here, and a decompose tip needs the role's showGainTip.
    if (tipType == TipType::NewEquip || (tipType == TipType::Decompose && !currentRole().showGainTip)) return;
    // Done before the check below, so the button is right even when the tip is dropped.
    if (tipType == TipType::FreeRest || tipType == TipType::NewMagicStone) refreshFreeRest();
    // One tip at a time, and none over the show; a tip refused here is not queued.
    if (childByTag(kTipTag) || isShowRunning()) return;
    if (TipLayer* tip = addChild(TipLayer::create(), kTipZ, kTipTag)) tip->SetInfo(tipType, -1);
}

void MainLayer::refreshFreeRest() {
    leftRoot_->show("MainFreeRestBtn", currentRole().freeRestState > 0);
}

void MainLayer::onNoticClose() {
    RoleProfile& role = currentRole();
    // When refused, noticePending stays set, so the next entry or "BoundleRewardLayer" tries
    // again. It is cleared before the window opens, so one notice opens it once.
    if (role.GetModularOpenInfor(Module::Rewards) != 1 || isGuiding() || !role.noticePending) return;
    role.noticePending = false;
    openWindow(HudWindow::LoginRewards);
}

void MainLayer::hideFlourishes() {
    for (const std::string_view name : {kTaskFlourishName, kFightRollName}) {
        if (Node* flourish = nodeNamed(name)) flourish->setVisible(false);
    }
}

void MainLayer::initTask(int change) {
    celebrateTaskChange(*this, change);
    // Follows the celebration, which may just have added a flourish; during the show it must not
    // be seen.
    if (isShowRunning()) hideFlourishes();
    TaskManager& tasks = TaskManager::getInstance();
    const bool unseen = tasks.hasTaskNoChecked();
    icons_.showRedDot("renwu-tb", unseen);
    if (unseen) tasks.taskIconPending = false;
    constexpr int kLastSilentGuide = 3;
    if (RoleProfile& role = currentRole();
        role.pendingTaskNpcId != -1 && !isShowRunning() && role.guideId <= kLastSilentGuide) {
        // The id is reset to -1 as it is handed over, so a later task change does not open the
        // list for the same NPC again.
        TaskListLayer::open(std::exchange(role.pendingTaskNpcId, -1));
    }
    tracker_->refresh();
}

void MainLayer::onMailChange() {
    ui::Widget* button = rightRoot_->find("ML_MailBtn");
    if (!button) return;
    // The old mark goes first: repeated calls leave at most one, and none once no mail is unread.
    button->removeChild(button->nodeNamed("act"));
    if (std::ranges::count(currentRole().mails, Mail::kUnread, &Mail::state) == 0) return;
    ui::ImageView* mark = button->addChildAt(ui::ImageView::create("zhucheng-tb001.png"), {16, 16}, 3);
    mark->setName("act");
    mark->run(act::forever(act::sequence({act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 0.9f), act::scaleTo(0.1f, 1),
                                          act::scaleTo(0.1f, 0.9f), act::delay(2)})));
}

bool MainLayer::isShowRunning() const {
    return show_ && show_->isRunning();
}

void MainLayer::NewFunctionStart(const Payload& redrawOnly) {
    // Any payload at all means redraw only; just an empty one goes on to the show.
    if (!redrawOnly.isNothing()) return icons_.refresh();
    std::vector<int> modules = currentRole().newModules;
    // Modules without an icon row have no icon to show. If none remain, nothing is closed and path
    // finding stays as it is.
    std::erase_if(modules, [](int module) { return !MainIconLib::GetMainIconDescByModularID(module); });
    if (modules.empty() || isShowRunning()) return;

    removeTaskList();
    postNotification("CloseAllLayer");
    // Unfolds the panel at once, before the show that is built on its icons starts.
    OpenMainIcon();
    show_ = addChild(NewFunctionShow::create(std::move(modules), icons_, [this] { onNewFunctionsLanded(); }), kShowZ);
    hideFlourishes();
    // Held off until onNewFunctionsLanded(), which the show calls back.
    PathfindManager::getInstance().switchPathFind(false);
}

void MainLayer::onNewFunctionsLanded() {
    // Only now are the new icons put on their panels; until then centreOf() can work out where
    // they will stand.
    icons_.refresh();
    removeChildByTag(kTipTag);
    postNotification("ChangeGuideIndex", kShowHasEnded);
    const int guide = currentRole().guideId;
    // For these three guides, windows are closed and the guide is called by its number, and path
    // finding is not switched back on here. With a guideId of 4, "ChangeGuideIndex" goes out
    // twice: first 103, then 4.
    if (guide == kCardDrawGuide || guide == kHorcruxGuide || guide == kSpiritGuide) {
        postNotification("CloseAllLayer");
        postNotification("ChangeGuideIndex", guide);
    } else {
        PathfindManager::getInstance().switchPathFind(true);
    }
}

void MainLayer::updateWuqiJinJie() {
    postNotification("backpack", Payload::ofText(canEvolveWeapon(currentRole()) ? "wuqi_true" : "wuqi_false"));
}

}  // namespace kx
