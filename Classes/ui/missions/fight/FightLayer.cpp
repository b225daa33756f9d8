/*
 * Runs the battle's overlay: buttons, tallies, countdown, prompts, dialogs and the step to a
 * result screen. The battle drives it through the show and set methods, while taps act on the
 * battle's speed, its local player or its controls. The leave dialog and the revive offer share
 * one tag, and isReviveOffered_ tells them apart. Result layers go onto the battle scene and are
 * noted there, which also tells a boss's warning not to continue with its introduction. An end
 * layer must be open before showVictory fills it.
 */
#include "ui/missions/fight/FightLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/app/SceneManager.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "core/util/TimeManager.h"
#include "data/JsonUtil.h"
#include "data/RewardTables.h"
#include "data/SysConfig.h"
#include "engine/action/Actions.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/UserControl.h"
#include "ui/kit/WeakTips.h"
#include "ui/missions/fight/BossShowLayer.h"
#include "ui/missions/fight/CheckOutLayer.h"
#include "ui/missions/fight/FBProgress.h"
#include "ui/missions/fight/FighterPanels.h"
#include "ui/missions/fight/SurvivalEndLayer.h"
#include "world/battle/BaseBattle.h"
#include "world/combat/FighterInfo.h"
#include "world/entity/PlayerEntity.h"
#include "world/view/DigitNumber.h"
#include "world/view/EffectManager.h"
#include "world/view/HitsEffect.h"
#include "world/view/PromptEffects.h"
#include "world/view/RoleScenes.h"

namespace kx {
namespace {

// kHudZ places this layer within the scene, below CheckOutLayer's 65538. The other depths order
// the layer's own children.
enum Depth { kClockZ = 11, kAutoBannerZ = 999, kReviveSecondsZ = 3000, kHudZ = 65535 };
/// Of the leave dialog and of the revive offer, which are never open together.
constexpr int kDialogTag = 789;
constexpr const char* kLeaveButton = "Button_1258";
constexpr const char* kAutoButton = "Button_1258_0";
constexpr const char* kSoundIsOnButton = "Button_1258_1_0_0";
constexpr const char* kSoundIsOffButton = "Button_1258_1_0_1";
constexpr const char* kClockDigits = "vsnumber_%c.png";

/// What a ladder battle posts with "PaomaDeng".
enum class LadderNews { FirstPlace = 1, NewGrade = 2, WinStreak = 3 };

std::string marqueeText(LadderNews news) {
    const RoleProfile& role = currentRole();
    const TextValue name{"name", role.roleName};
    switch (news) {
        case LadderNews::FirstPlace: return tr("tiantiDesc.tiantiDesc_19", {name});
        case LadderNews::NewGrade: {
            // The ladder score is first turned into a grade number, which then completes the key
            // of the grade's name.
            const std::string grade = tr(fmt::format("tianti.tiantiName_{}", TianTiDescLib::GetGrow(role.ladderScore)));
            return tr("tiantiDesc.tiantiDesc_17", {{"grow", grade}, name});
        }
        case LadderNews::WinStreak: return tr("tiantiDesc.tiantiDesc_18", {{"num", role.ladderWinStreak}, name});
    }
    // A number outside the enum ends here, and the empty text keeps forwardLadderNews from
    // posting.
    return {};
}

void forwardLadderNews(int news) {
    constexpr int kMarqueeChannel = 5;
    constexpr int kRepeats = 3;
    constexpr int kSecondsShown = 30;
    if (const std::string text = marqueeText(static_cast<LadderNews>(news)); !text.empty())
        KAAction::SendPostChat(kMarqueeChannel, text, kRepeats, serverTime() + kSecondsShown);
}

void revive() {
    // Free and paid revivals both go through the battle's controls as a command tied to the
    // current frame; nothing is changed on the player here.
    currentBattle()->controls().press(RoleCommand::Revive, currentBattle()->frame());
}

bool canPayForRevive() {
    return currentRole().diamonds >= SysConfig::reviveCoinPrice;
}

void reviveForDiamonds() {
    // Checked again on the tap, because the role's diamonds may have changed since the button was
    // drawn.
    canPayForRevive() ? revive() : WeakTipEnum::showPromptWithRetCode(ResultCode::kNotEnoughDiamonds);
}

void showOnScene(Node* resultLayer) {
    // BossShowLayer reads this pointer when its warning ends and skips the introduction if it is
    // set.
    SceneManager::battleScene->endLayer = SceneManager::battleScene->addChild(resultLayer);
}

}  // namespace

FightLayer::FightLayer() = default;
// Defined here, where FighterPanels is a complete type, as destroying its unique_ptr requires.
FightLayer::~FightLayer() = default;

bool FightLayer::init() {
    setZOrder(kHudZ);
    left_ = addChild(UITools::loadLayout("FightLayerLeft.json"));
    right_ = addChild(UITools::loadLayout("FightLayerRight.json"));
    if (!left_ || !right_) return false;
    left_->setPosition(UITools::CalculateUIPoint(UIalignment::Left, left_->size()));
    right_->setPosition(UITools::CalculateUIPoint(UIalignment::Right, right_->size()));

    // The panels take both layouts by reference, so this must come after the null check above.
    panels_ = std::make_unique<FighterPanels>(*left_, *right_);
    boxes_.digits = addDigitsTo(*left_, "FL_BoxNum");
    gold_.digits = addDigitsTo(*left_, "FL_GoldNum");
    boxes_.digits->setNumber(0);
    gold_.digits->setNumber(0);
    addButtons();
    addPrompts();
    observe("PaomaDeng", [](int news) { forwardLadderNews(news); });
    return true;
}

void FightLayer::addButtons() {
    onTap(kLeaveButton, [this] { askToLeave(); });
    onTap(kAutoButton, [this] { switchAutoFight(); });
    onTap(kSoundIsOnButton, [this] { switchSound(false); });
    onTap(kSoundIsOffButton, [this] { switchSound(true); });
    // One button stands for two settings and shows "on" if either is. With music on and effects
    // off, the first tap therefore turns both off.
    showSoundButton(Settings::getBool(SettingKey::kEffectsOn) || Settings::getBool(SettingKey::kMusicOn));
}

void FightLayer::addPrompts() {
    const Size screen = visibleSize();
    goSign_ = addChildAt(EffectManager::getGoEffect(), {screen.width - 140, 395});
    addChildAt(EffectManager::getSpeedLineEffect(), screen.centre());
    HitsEffect* combo = addChild(EffectManager::getHitsEffect());
    observe("PostHitNumber", [combo](const ResponseData& event) {
        if (event.ok()) combo->playHits(JsonUtil::getIntValue(event.data, "HitNumber"));
    });

    autoBanner_ =
        addChildAt(ui::ImageView::create("zidongzhandouzhong-wb001.png"), screen.at({0.5f, 0.85f}), kAutoBannerZ);
    autoBanner_->setName("autoBanner");
    clock_ = addChildAt(ui::ImageView::create("vsnumberbc.png"), {screen.width / 2, screen.height - 53}, kClockZ);
    secondsLeft_ = clock_->addChild(DigitNumber::create(kClockDigits));
    secondsLeft_->setName("secondsLeft");
    reviveSeconds_ = addChildAt(DigitNumber::create(kClockDigits), screen.centre() + Vec2{0, 175}, kReviveSecondsZ);
    reviveSeconds_->setName("reviveSeconds");
    // Each waits for its own moment: the banner for addGlintAction, the clock for setNumNodeNum
    // and the revive seconds for showReviveSeconds.
    for (Node* prompt : std::initializer_list<Node*>{autoBanner_, clock_, reviveSeconds_}) prompt->setVisible(false);
}

void FightLayer::onTick(float) {
    panels_->onTick();
    isReviveOffered_ ? showReviveSeconds() : RemoveTipReLife();
}

// --- Buttons.

void FightLayer::showLeaveBattle(bool shown) {
    show(kLeaveButton, shown);
}

void FightLayer::showAutoFight(bool shown) {
    show(kAutoButton, shown);
}

void FightLayer::showSoundButton(bool isOn) {
    show(kSoundIsOnButton, isOn);
    show(kSoundIsOffButton, !isOn);
}

void FightLayer::switchSound(bool on) {
    // The flags change before the button sound is played, so the sound already falls under the new
    // setting. Storing both values lets addButtons show the same state next time.
    showSoundButton(on);
    KASound::setMusicFlag(on);
    KASound::setEffectFlag(on);
    Settings::setBool(SettingKey::kEffectsOn, on);
    Settings::setBool(SettingKey::kMusicOn, on);
    KASound::PlayOtherBtnSound();
}

void FightLayer::switchAutoFight() {
    constexpr int kLevelTooLow = 93;
    KASound::PlayOtherBtnSound();
    // The required level itself is enough: with a hookLevel of 10, level 9 is refused and level 10
    // passes.
    if (currentRole().level() < SysConfig::hookLevel)
        return WeakTipEnum::showPromptWithRetCode(kLevelTooLow, {{"level", SysConfig::hookLevel}});
    PlayerEntity& player = *currentBattle()->localPlayer();
    player.setAutoFight(!player.isAutoFight);
}

void FightLayer::addGlintAction(bool on) {
    autoBanner_->setVisible(on);
    // Stops the earlier loop first, so that repeated calls do not pile up fades on the banner.
    autoBanner_->stopAllActions();
    if (on) autoBanner_->run(act::forever(act::sequence({act::fadeIn(1), act::fadeOut(1)})));
    focus(kAutoButton, on);
}

void FightLayer::showRefusal(Refusal why) {
    switch (why) {
        case Refusal::SkillCoolingDown: return WeakTipEnum::showSkillCd();
        case Refusal::NotEnoughMana: return WeakTipEnum::showSkillMp();
        case Refusal::PotionCoolingDown: return WeakTipEnum::showItemsCd();
    }
}

// --- The course of the battle.

void FightLayer::initFbProgress(int waves) {
    // The first call fixes the number of waves; later ones change nothing. Until then the two
    // setters below do nothing.
    if (!waves_) waves_ = addChildAt(FBProgress::create(waves), {visibleSize().width / 2 + 16, 596});
}

void FightLayer::setFbProgress(int wave) {
    if (waves_) waves_->setFBProgress(wave);
}

void FightLayer::setShowFbProgress(bool shown) {
    if (waves_) waves_->setVisible(shown);
}

void FightLayer::showGoSign() {
    goSign_->show();
}

void FightLayer::setNumNodeNum(int ticks) {
    constexpr int kBlinksBelowSeconds = 10;
    constexpr int kTicksABlink = 3;
    showCountdown(true);
    // Whole seconds, rounded down; a negative count shows as 0.
    const int seconds = std::max(ticks, 0) / kTicksPerSecond;
    if (seconds >= kBlinksBelowSeconds) return secondsLeft_->setNumber(seconds, kClockDigits);
    // In the last ten seconds the digits are redrawn on every third tick, and each redraw swaps
    // the colour: ticks 9, 6 and 3 alternate between red and plain.
    if (ticks % kTicksABlink != 0) return;
    isClockRed_ = !isClockRed_;
    secondsLeft_->setNumber(seconds, isClockRed_ ? "vsnumber_%c_r.png" : kClockDigits);
}

void FightLayer::showCountdown(bool shown) {
    clock_->setVisible(shown);
}

void FightLayer::setPickUpInfo(DropKind kind, int count, Vec2) {
    if (kind == DropKind::Gold) addToTally(gold_, count);
    // Relies on the order of DropKind: kinds after Gold count as boxes, and kinds before it change
    // neither tally.
    if (kind > DropKind::Gold) addToTally(boxes_, count);
}

void FightLayer::addToTally(Tally& tally, int count) {
    // The running total is kept in the tally, so count is what was just picked up and not the new
    // sum.
    tally.digits->setNumber(tally.total += count);
    left_->play(tally.iconName);
}

void FightLayer::HidePickUpInfo() {
    hide("FL_PICKUP_PANEL");
}

void FightLayer::bufferHandle(RoleEntity* role) {
    if (role) panels_->bufferHandle(*role);
}

void FightLayer::showBoss(int roleId, bool introduce, std::span<const std::string> buffIds) {
    // The ids are copied, because the layer reads them after its warning, when the caller's span
    // may be gone.
    BossShowLayer::showBoss(roleId, true, introduce, {buffIds.begin(), buffIds.end()}, *this);
}

// --- Dialogs.

BuyTimesTips* FightLayer::showDialog(DialogOptions options) {
    // At most one dialog is open: a new one replaces whatever holds the tag.
    removeChildByTag(kDialogTag);
    BuyTimesTips* dialog = BuyTimesTips::create();
    if (!dialog) return nullptr;
    dialog->SetInfo(std::move(options));
    // The dialog's own depth is handed back to it, since the call that sets a tag also sets a
    // depth.
    return addChild(dialog, dialog->zOrder(), kDialogTag);
}

bool FightLayer::isAskingToLeave() const {
    // The tag alone would also match the revive offer. BossShowLayer asks this before it lets the
    // battle run on.
    return childByTag(kDialogTag) && !isReviveOffered_;
}

void FightLayer::askToLeave() {
    KASound::PlayOtherBtnSound();
    const auto stay = [this] {
        BaseGame::scene()->setSpeed(1);
        removeChildByTag(kDialogTag);
    };
    // The battle stops only if the dialog really opened; otherwise it would stand still with no
    // button to resume it.
    if (showDialog({.confirmName = "exit",
                    .onConfirm = [this] { leaveBattle(); },
                    .text = tr("prompt.P92"),
                    .cancelName = "continue",
                    .onCancel = stay})) {
        BaseGame::scene()->setSpeed(0);
    }
}

void FightLayer::leaveBattle() {
    constexpr int kLost = 0;
    // Undoes the stop made by askToLeave, whichever way out follows.
    BaseGame::scene()->setSpeed(1);
    const BaseBattle& battle = *currentBattle();
    // The first fighter who is not the current role. A ladder battle without one is left like any
    // other battle, straight to the city.
    const auto opponent = std::ranges::find_if(
        battle.fighters(), [](const FighterInfo* fighter) { return fighter->rid != currentRole().roleId; });
    if (battle.getBattleType() != BattleType::Ladder || opponent == battle.fighters().end())
        return BattleManager::sharedManager().returnToCity();

    // Removes an earlier handler, so that confirming twice does not leave two of them waiting for
    // the reply.
    stopObserving("ArenaAccount");
    observe("ArenaAccount", [](const ResponseData& reply) {
        if (reply.ok()) BattleManager::sharedManager().returnToCity();
    });
    // Leaving a ladder battle counts as a loss. It is reported first, and the city follows on the
    // successful reply.
    KAAction::SendArenaAccount(kLost, (*opponent)->rid);
}

// Offers the free revival while any are left: 2 left shows "x2" and revives directly, while 0
// shows the price in diamonds and checks the purse on confirming.
void FightLayer::showTipReLife(int freeRevives) {
    const bool isFree = freeRevives > 0;
    const auto decline = [this] {
        // Declining settles the player's death before the offer is taken down.
        currentBattle()->localPlayer()->setPlayerDie();
        RemoveTipReLife();
    };
    BuyTimesTips* dialog =
        showDialog({.confirmName = isFree ? "LifeCoinSure" : "LifeDiamandSure",
                    .onConfirm = isFree ? revive : reviveForDiamonds,
                    .text = tr(isFree ? "revive.revive_1" : "revive.revive_2"),
                    .cancelName = isFree ? "LifeCoinCancle" : "LifeDiamandCancle",
                    .onCancel = decline,
                    .picture = isFree ? "fuhuobi-tb.png" : "zhuanshi-tb.png",
                    .countText = fmt::format("x{}", isFree ? freeRevives : SysConfig::reviveCoinPrice)});
    // Only the paid offer has this button, so the search finds nothing in the free one. The button
    // is dimmed when the role cannot pay.
    if (auto* pay = dialog ? findIfAny("LifeDiamandSure") : nullptr) pay->setBright(canPayForRevive());
    // Raised before the call below, which lowers it again if the player's offer has already
    // lapsed.
    isReviveOffered_ = true;
    showReviveSeconds();
}

void FightLayer::showReviveSeconds() {
    const PlayerEntity& player = *currentBattle()->localPlayer();
    // A helper may fight on after the offer has lapsed.
    if (!player.isReviveOffered) return RemoveTipReLife();
    // Hidden during the last second, so that the countdown ends on 1 and does not show a 0.
    reviveSeconds_->setVisible(player.reviveTimer >= kTicksPerSecond);
    reviveSeconds_->setNumber(player.reviveTimer / kTicksPerSecond);
}

void FightLayer::RemoveTipReLife() {
    removeChildByTag(kDialogTag);
    reviveSeconds_->setVisible(false);
    isReviveOffered_ = false;
}

// --- The end.

void FightLayer::openEndLayer(PveEndLayer* layer) {
    // Kept for showVictory, which writes the score and rewards into this same layer.
    endLayer_ = layer;
    showOnScene(layer);
    layer->showEnd();
}

void FightLayer::showKnockOut() {
    openEndLayer(PveEndLayer::create());
}

// Needs the layer opened by showKnockOut or showSurvivalEnd. Without rewards, the score and the
// retry choice are still set.
void FightLayer::showVictory(int stars, bool offerRetry, const LocalRewards* rewards) {
    endLayer_->setScore(stars);
    endLayer_->offersRetry = offerRetry;
    if (!rewards) return;
    endLayer_->gold = rewards->gold;
    // Each id becomes an entry of one, so an item won twice appears as two entries.
    for (const std::string& code : rewards->itemIds) endLayer_->rewards.push_back({code, 1});
    // Comes after the gold and items, so the layer is complete when it is told of them.
    endLayer_->incDataCnt();
}

void FightLayer::showSurvivalEnd(int score) {
    constexpr int kWinningScore = 100;
    // A score of 100 wins and 99 loses. Either way showVictory then passes on the score, with no
    // retry and no rewards.
    openEndLayer(score >= kWinningScore ? SurvivalEndWinLayer::create() : SurvivalEndLoseLayer::create());
    showVictory(score, false, nullptr);
}

void FightLayer::showDefeat() {
    CheckOutLayer* layer = CheckOutLayer::create();
    if (!layer) return;
    // Set before the layer joins the scene, because its onEnter reads the result.
    layer->SetResult(CheckOutLayer::kFailure);
    showOnScene(layer);
}

void FightLayer::BattleEndAni(float seconds) {
    currentBattle()->controls().MoveToDownAni(seconds);
    // The overlay rises by a full screen height in the same time that the controls take to move
    // down.
    run(act::moveTo(seconds, {0, visibleSize().height}));
}

}  // namespace kx
