/*
 * Plays the end of a battle and then shows its result. showEnd starts the show, with slow motion,
 * flashes, the letters and closing shutters, and listens for the server's account meanwhile. The
 * two finish in either order, each calling incDataCnt, and the second call builds the page behind
 * the shutters and opens them. From there dropStar schedules itself star by star, and ends by
 * adding the buttons and opening the reward boxes. The page relies on gold, experience and rewards
 * having been filled by dataHandler.
 */
#include "ui/missions/fight/PveEndLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "data/MissionTables.h"
#include "data/RoleTables.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"
#include "ui/missions/fight/AfterBattle.h"
#include "world/battle/BaseBattle.h"
#include "world/view/BackgroundLayer.h"
#include "world/view/EffectManager.h"
#include "world/view/RoleScenes.h"
#include "world/view/SceneActions.h"

namespace kx {
namespace {

using namespace act;

// The shutters are above everything else here, which is what lets the page be built unseen.
enum Depth { kPageZ = 1, kGlareZ = 45, kLetterZ = 50, kRedZ = 55, kWhiteLetterZ = 60, kButtonsZ = 80, kShutterZ = 100 };
constexpr int kAboveTheHud = 65536;
constexpr Color kGrey{51, 51, 51};
constexpr Color kRed{255, 0, 0};
constexpr float kShutterSeconds = 0.1f;
/// One frame of a flash, at 30 a second.
constexpr float kBlink = 0.034f;
constexpr int kStarCount = 3;
constexpr int kNoFriend = -1;

/// Of equals the first wins, and plain goods never do.
void markBest(std::vector<PveEndLayer::MaterialStruct>& rewards) {
    const auto qualityOf = [](const auto& reward) { return goodsLook(reward.code).value_or(GoodsLook{}).quality; };
    // With qualities 1, 3 and 3 the second reward is marked. An empty list yields end, which must
    // be ruled out before it is dereferenced.
    const auto best = std::ranges::max_element(rewards, {}, qualityOf);
    if (best != rewards.end() && qualityOf(*best) > 0) best->isBest = true;
}

void showFor(Node* node, float afterSeconds, float seconds) {
    // Hidden at once, or the node would be visible during the delay. It removes itself when its
    // time is up.
    node->setVisible(false);
    node->run(sequence({delay(afterSeconds), show(), delay(seconds), removeSelf()}));
}

}  // namespace

PveEndLayer::PveEndLayer() {
    setZOrder(kAboveTheHud);
}

// --- The closing show.

void PveEndLayer::showEnd() {
    constexpr float kSlowMotion = 0.2f;
    readyCount_ = 0;
    // Registered before the show starts, so a reply that comes during it is counted.
    observe("PveAccount", [this](const ResponseData& reply) { dataHandler(reply); });
    currentBattle()->hud().BattleEndAni(1);
    // Slow motion lasts until the shutters have closed, where the speed is set back to 1.
    BaseGame::scene()->setSpeed(kSlowMotion);
    // Waits in a sequence add up: the letters come 0.667 seconds after the background starts to
    // flash, and the shutters 1.7 seconds after the letters.
    run(sequence({after(0.1f, [this] { flashBackground(); }), after(0.667f, [this] { stampKnockOut(); }),
                  after(1.7f, [this] { closeShutters(); })}));
}

void PveEndLayer::flashBackground() {
    const auto paint = [](float afterSeconds, Color color) {
        return after(afterSeconds, [color] { BaseGame::scene()->backgroundLayer()->setBackgroundColor(color); });
    };
    // Four rounds of red and white take 0.8 seconds. The last step makes the colour transparent
    // again; it belongs to the scene and would otherwise outlast this show.
    run(sequence(
        {paint(0, kGrey), repeat(sequence({paint(0.1f, kRed), paint(0.1f, kWhite)}), 4), paint(1.47f, {0, 0, 0, 0})}));
}

void PveEndLayer::stampKnockOut() {
    ColorLayer* glare = addChild(ColorLayer::create({255, 255, 255, 0}), kGlareZ);
    // Gone after 1.633 seconds, shortly before the shutters start at 1.7.
    glare->run(sequence({fadeIn(0.5f), delay(1.133f), removeSelf()}));
    for (const float start : {0.8f, 1.0f}) showFor(addChild(ColorLayer::create(kRed), kRedZ), start, 0.1f);

    struct Letter {
        const char* picture;
        const char* flash;
        float fromMiddle;
        float start;
        float seconds;
    };
    // Both letters vanish at 1.866 seconds, since 0.9 + 0.966 equals 1.1 + 0.766. The shutters
    // have met by then, so nobody sees them go.
    for (const Letter& letter : {Letter{"k-word.png", "kwihte-word.png", -162.55f, 0.9f, 0.966f},
                                 Letter{"o-word.png", "owhite-word.png", 186.45f, 1.1f, 0.766f}}) {
        const Vec2 place{width() / 2 + letter.fromMiddle, 363.55f};
        // The white version fills the one frame before the letter itself appears.
        showFor(addChildAt(ui::ImageView::create(letter.flash), place, kWhiteLetterZ), letter.start - kBlink, kBlink);
        showFor(addChildAt(ui::ImageView::create(letter.picture), place, kLetterZ), letter.start, letter.seconds);
    }
}

void PveEndLayer::closeShutters() {
    const Size half{width(), height() / 2};
    // Both start just outside the screen and travel half its height: at a height of 640 the upper
    // one goes from 640 to 320, and the lower one from -320 to 0.
    upperShutter_ = addChildAt(ColorLayer::create(kGrey, half), {0, height()}, kShutterZ);
    lowerShutter_ = addChildAt(ColorLayer::create(kGrey, half), {0, -half.height}, kShutterZ);
    upperShutter_->run(moveBy(kShutterSeconds, {0, -half.height}));
    lowerShutter_->run(moveBy(kShutterSeconds, {0, half.height}));
    // Runs once the white layer has fully covered the screen, so the return to normal speed is not
    // seen.
    const auto closed = [this] {
        BaseGame::scene()->setSpeed(1);
        incDataCnt();
    };
    addChild(ColorLayer::create({255, 255, 255, 0}), kShutterZ + 1)
        ->run(sequence({delay(kShutterSeconds), fadeIn(0.1f), call(closed), removeSelf()}));
}

void PveEndLayer::incDataCnt() {
    // The first of the two callers returns here, and a call beyond the second would do nothing.
    if (++readyCount_ != 2) return;
    // Must come before the shutters move, as they hide the page while it is built.
    showResult();
    upperShutter_->run(sequence({moveBy(kShutterSeconds, {0, height() / 2}), hide()}));
    lowerShutter_->run(sequence({moveBy(kShutterSeconds, {0, -height() / 2}), hide()}));
    // Waits 0.2 seconds, twice the time the shutters take to open, before the first star drops.
    run(after(2 * kShutterSeconds, [this] { showStar(); }));
}

// --- The server's word.

PveEndLayer::MaterialStruct PveEndLayer::rewardOf(const std::string& key, int count) {
    // Such keys are cut at the first underscore, so "E12_3" becomes "E12". Without an underscore,
    // find returns npos and the whole key is kept.
    const bool isNumbered = key.starts_with('C') || key.starts_with('E');
    return {isNumbered ? key.substr(0, key.find('_')) : key, count};
}

void PveEndLayer::dataHandler(const ResponseData& reply) {
    // A failed reply sends the check-out again and keeps the observer. Nothing is counted, so the
    // shutters stay closed until a reply succeeds.
    if (!reply.ok()) return KAAction::SendCheckOut(score_, kNoFriend);
    // A later account must not be counted, or read into the rewards, a second time.
    stopObserving("PveAccount");
    const Json::Value& gains = JsonUtil::element(JsonUtil::member(reply.data, "addItemData"), 0);
    rewards.clear();
    for (const std::string& key : JsonUtil::memberNames(gains)) {
        const int count = JsonUtil::getIntValue(gains, key);
        if (key == "coinChange") {
            gold = count;
        } else if (key == "expirenceChange") {
            experience = count;
        } else {
            rewards.push_back(rewardOf(key, count));
        }
    }
    // Before incDataCnt, which may build the page within this very call.
    markBest(rewards);
    incDataCnt();
}

// --- The page.

bool PveEndLayer::addPage(std::string_view layoutName) {
    addChild(MaskLayer::create());
    page_ = UITools::addLayout(this, layoutName, TouchPriority::kWindowContent, kPageZ);
    // page_ stays null when the layout cannot be read; dropStar then goes straight to the buttons,
    // so the player can still leave.
    if (!page_) return false;
    if (const RoleDescribe* hero = RoleDescLib::getRoleDesc(currentRole().profession))
        page_->setPicture("hero", fmt::format("pics/halfbody/{}-halfbody.png", hero->keyName));
    page_->play("shine");
    return true;
}

void PveEndLayer::showResult() {
    constexpr int kRatingKeyOfNoStars = 6;
    if (!addPage("PveEndLayer.json")) return;
    // The texts are keyed in reverse: three stars read entry 3, and none reads entry 6.
    page_->setText("rating", tr(fmt::format("areaDesc.areauiDesc.areauiDesc_{}", kRatingKeyOfNoStars - score_)));
    page_->setText("gold", fmt::format("+{}", gold));
    page_->setText("experience", fmt::format("+{}", experience));
    // A battle that earns none, such as the tutorial, leaves experience out: "+0" reads as a reward withheld.
    if (experience != 0) return;
    ui::Widget* goldIcon = page_->find("goldIcon");
    ui::Widget* experienceIcon = page_->find("experienceIcon");
    if (!goldIcon || !experienceIcon) return;
    experienceIcon->setVisible(false);
    page_->hide("experience");
    // The gold alone stands halfway between the two places.
    const float toMiddle = (experienceIcon->x() - goldIcon->x()) / 2;
    for (ui::Widget* part : {goldIcon, page_->find("gold")}) {
        if (part) part->setX(part->x() + toMiddle);
    }
}

void PveEndLayer::dropStar(int index) {
    if (!page_) return showButton();
    // Index 3 finds no place, and that ends the chain. So does a star missing from the layout.
    ui::Widget* place = index < kStarCount ? page_->find(fmt::format("star{}", index)) : nullptr;
    if (!place) {
        showButton();
        return openBoxes();
    }
    // A score of 2 makes stars 0 and 1 yellow; star 2 merely appears, without the fall or the
    // sparks.
    const bool isEarned = index < score_;
    auto* star = place->addChild(ui::ImageView::create(isEarned ? "bigstar-yellow.png" : "bigstar-gay.png"), 1);
    star->setVisible(false);
    Action* next = call([this, index] { dropStar(index + 1); });
    if (!isEarned) return star->run(sequence({delay(0.2f), show(), next}));

    const auto land = [place] {
        place->addChild(EffectManager::getInstance().getAnimEffect("starshine-ef", 1));
        // Tested because an effect that cannot be loaded gives null.
        if (auto* sparks = place->addChild(ParticleSystem::create("pics/particle/staref02.plist"), 1))
            sparks->setRemovesItself(true);
        KASound::playFallDown();
        BaseGame::scene()->run(ShakeAction::create(0.1f, kBlink, 2));
    };
    star->setScale(15);
    // Falls from 15 times its size to its own in 0.1 seconds, then lands and bounces. The next
    // star is the last step, so it waits for all of this.
    star->run(
        sequence({delay(0.2f), show(), scaleTo(0.1f, 1), call(land), scaleTo(kBlink, 1.2f), scaleTo(kBlink, 1), next}));
}

ItemIcon* PveEndLayer::iconOf(const MaterialStruct& reward) {
    // Narrower than the 110 between two boxes, so long names do not run into each other.
    constexpr float kNameRoom = 96;
    ItemIcon* icon = ItemIcon::create();
    icon->SetInfo(reward.code, reward.count);
    icon->nameLabel()->setMaxWidth(kNameRoom);
    icon->setAnchor(kCentre);
    return icon;
}

void PveEndLayer::openBoxes() {
    constexpr float kSpacing = 110;
    constexpr float kMostAtFullSize = 5;
    constexpr int kFramesBetweenBoxes = 21;
    constexpr float kFramesPerSecond = 60;
    ui::Widget* row = page_->find("rewards");
    if (!row || rewards.empty()) return;
    const auto count = static_cast<float>(rewards.size());
    // Up to five rewards stand at full size; eight are scaled to 5 / 8 = 0.625.
    row->setScale(std::min(1.0f, kMostAtFullSize / count));

    for (int index = 0; const MaterialStruct& reward : rewards) {
        // Centred on the row: three rewards stand at -110, 0 and 110.
        const Vec2 place{kSpacing * (static_cast<float>(index) - (count - 1) / 2), 0};
        // Each box starts 21 frames, or 0.35 seconds, after the one before it.
        const int delayFrames = kFramesBetweenBoxes * index++;
        Node* box =
            row->addChildAt(ui::ImageView::create(reward.isBest ? "diaoluo_tb002.png" : "diaoluo_tb001.png"), place);
        // The closed box stays until its opening effect has finished, and is then removed by the
        // callback.
        box->addChild(EffectManager::getInstance().getAnimEffect("kaibaoxiangef", 1, 2, delayFrames, kFramesPerSecond))
            ->setCallBack([box] { box->removeFromParent(); });

        Node* glare = row->addChildAt(ui::ImageView::create("equipicon-dt000-w.png"), place, 20);
        glare->setVisible(false);
        // The third box has a delay of 42 frames, so its glare appears at 0.15 + 0.7 = 0.85
        // seconds. The icon is added beneath the glare, which then fades off it. The reward is
        // captured by value, since the action runs long after the loop.
        glare->run(sequence({delay(0.15f + static_cast<float>(delayFrames) / kFramesPerSecond), show(),
                             call([row, reward, place] { row->addChildAt(iconOf(reward), place, 1); }), fadeOut(1),
                             removeSelf()}));
    }
}

void PveEndLayer::showButton() {
    constexpr float kButtonY = 70;
    constexpr float kPageMiddle = 160;
    constexpr float kApart = 130;
    auto* buttons = addChildAt(ui::WidgetLayer::create(TouchPriority::kWindowFrame), {}, kButtonsZ);
    // Shifted right of the screen's middle. At a width of 960 this is 640: a lone button stands
    // there, and a pair stands at 510 and 770.
    const float middle = width() / 2 + kPageMiddle;
    if (offersRetry) {
        addButton(buttons, "fightAgain", "zaicitiaozhan_wb001.png", KAButtonType::LargePlain,
                  {middle - kApart, kButtonY}, [this] { fightAgain(); });
    }
    addButton(buttons, "return", "huicheng_bwb001.png", KAButtonType::LargeGold,
              {offersRetry ? middle + kApart : middle, kButtonY}, [] {
                  KASound::PlaySureBtnSound();
                  returnFromMission();
              });
}

void PveEndLayer::fightAgain() {
    KASound::PlaySureBtnSound();
    const PveDesc& level = currentBattle()->pveDesc();
    // Drops this layer's earlier handler for the same event before another is added.
    stopObserving("PveEnter");
    // Set up before the request is sent. It captures the id by value and not the level, which is a
    // reference into the current battle. A reply that is not ok is ignored here.
    observeOnStage("PveEnter", [id = level.id](const ResponseData& reply) {
        if (reply.ok()) enterMissionAlone(id);
    });
    KAAction::SendApplyEnterFight(static_cast<int>(PveMode::Story), level.getAreaId(), kNoFriend, level.getDiffcult());
}

}  // namespace kx
