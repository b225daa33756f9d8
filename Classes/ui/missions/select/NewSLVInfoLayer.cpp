/*
 * Shows the rewards and cost of one level and leads into it. The owner calls makeData, SetMode and
 * SetStar after init; the mode decides which checks and which request goGame uses. A tap on enter
 * passes through enterGame, strike and goGame: the stamina check, a short animation, then the
 * request. The answer arrives in SelectMissionLayer, which starts the battle or calls clearBlow to
 * take the pictures away.
 */
#include "ui/missions/select/NewSLVInfoLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/WeakTips.h"
#include "ui/kit/hud/Modules.h"
#include "ui/missions/select/SelectMissionScene.h"

namespace kx {
namespace {

constexpr int kTouchPriority = -200;
/// These are their z orders too.
constexpr int kGlassTag = 98;
constexpr int kFistTag = 99;

/// The prompt that keeps the role out of a trial, if any.
std::optional<int> trialRefusal(RoleProfile& role, const AreaDesc& area) {
    // The first unmet condition wins, so a role that is short of both level and tries hears only
    // about the level.
    if (role.level() < area.openLevel) return MissionPrompt::kNeedsLevel;
    if (spendableStamina(role) < area.pveRest) return MissionPrompt::kNeedsStamina;
    if (triesLeft(role, area.id, PveMode::Trial) < 1) return MissionPrompt::kNoTriesLeft;
    return {};
}

}  // namespace

bool NewSLVInfoLayer::init() {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    addChild(ColorLayer::create({0, 0, 0, 200}), -1);
    root_ = UITools::addLayout(this, "NewSLVInfoLayer.json", kTouchPriority - 1);
    if (root_) addButtons();
    return root_ != nullptr;
}

void NewSLVInfoLayer::addButtons() {
    addButton(root_, "Button_fh", "fanhui_wb_001.png", KAButtonType::LargePlain, {169, 78},
              [this] { closeInfoLayer(); });
    addButton(root_, "Button_sd", "saodang_wb001.png", KAButtonType::LargePlain, {480, 78},
              [this] { goSweepingLayer(); });
    addButton(root_, "Button_jr", "jinru_bwb001.png", KAButtonType::LargeGold, {791, 78}, [this] { enterGame(); });
    // Off until SetStar reports enough stars.
    root_->enable("Button_sd", false);
}

void NewSLVInfoLayer::makeData(int area, int difficulty, bool noSuffix) {
    area_ = area;
    difficulty_ = difficulty;
    const bool hard = difficulty == Difficulty::kHard;
    if (const AreaDesc* desc = AreaLib::getAreaDesc(area)) {
        cost_ = desc->pveRest;
        // A hard level names its difficulty even with `noSuffix`.
        root_->setText("Label_title", noSuffix && !hard ? areaName(area) : missionName(area, difficulty));
        root_->setNumber("Label_jb", hard ? desc->coinHard : desc->coin);
        root_->setNumber("Label_exl", hard ? desc->expirenceHard : desc->expirence);
        showDrops(hard ? desc->itemFallHard : desc->itemFall, hard ? desc->cardFallHard : desc->cardFall);
    }
    // Without a table entry cost_ keeps its default of 5, and that is what is shown and checked.
    root_->setText("cost", fmt::format("{}: {}", tr("areaDesc.areauiDesc.useRest"), cost_));
    passGuideStep({17, 18});
}

void NewSLVInfoLayer::showDrops(const std::vector<std::string>& items, const std::vector<std::string>& cards) {
    constexpr float kOnlyRowY = 250;
    // With one list empty the other row moves to y 250, between the two usual heights.
    const bool oneRow = items.empty() || cards.empty();
    addDropRow(items, oneRow ? kOnlyRowY : 308, 140, true);
    addDropRow(cards, oneRow ? kOnlyRowY : 196, 160, false);
}

void NewSLVInfoLayer::addDropRow(const std::vector<std::string>& codes, float y, float spacing, bool touchable) {
    constexpr float kWidestRow = 840;
    const auto count = static_cast<float>(codes.size());
    // Squeezes a long row into 840: seven items at 140 would need 980, so they stand 120 apart. An
    // empty list fails the test, so there is no division by zero.
    if (count * spacing > kWidestRow) spacing = kWidestRow / count;
    // Centres the row: from the first icon to the last there is one gap fewer than there are
    // icons.
    float x = (root_->width() - (count - 1) * spacing) / 2;
    for (const std::string& code : codes) {
        ItemIcon* drop = root_->addChildAt(ItemIcon::create(), {std::exchange(x, x + spacing), y});
        drop->setAnchor(kCentre);
        drop->SetInfo(code);
        drop->nameLabel()->setMaxWidth(spacing - 6);
        drop->SetCallBack([this, code] { addTipsLayer(code); });
        // Both rows get the callback, but only the item row has touchable icons.
        drop->icon()->setTouchable(touchable);
    }
}

void NewSLVInfoLayer::SetStar(int stars) {
    // A mission not passed comes with -1 and lights nothing.
    for (int star = 1; star <= std::min(stars, kFullStars); ++star) {
        root_->setPicture(fmt::format("Image_star{}", star), "bigstar-yellow.png");
    }
    root_->enable("Button_sd", stars >= kFullStars);
    root_->show("sweepNotice", stars < kFullStars);
}

void NewSLVInfoLayer::clearBlow() {
    removeChildByTag(kGlassTag);
    removeChildByTag(kFistTag);
}

void NewSLVInfoLayer::closeInfoLayer() {
    KASound::PlayCancleBtnSound();
    passGuideStep({4, 5});
    removeFromParent();
}

void NewSLVInfoLayer::goSweepingLayer() {
    KASound::PlayOtherBtnSound();
    // Under another kind of scene the tap makes only its sound.
    if (auto* scene = dynamic_cast<SelectMissionScene*>(Director::instance().runningScene())) {
        scene->GotoSweepingLayer(area_, difficulty_, sweepCount_);
    }
}

void NewSLVInfoLayer::addTipsLayer(const std::string& code) {
    KASound::PlayOtherBtnSound();
    if (goodsLook(code)) showItemPreview(this, code);
}

void NewSLVInfoLayer::enterGame() {
    const bool wasReady = std::exchange(ready_, false);
    if (spendableStamina(currentRole()) < cost_) {
        WeakTipEnum::showPromptWithRetCode(MissionPrompt::kNeedsStamina);
    } else if (wasReady) {
        strike();
    }
}

void NewSLVInfoLayer::strike() {
    clearBlow();
    Node* fist = addChild(ui::ImageView::create("quantou.png"), kFistTag, kFistTag);
    fist->setPosition(size().centre());
    fist->setScale(5);
    fist->run(act::sequence({act::scaleTo(0.15f, 1), act::scaleTo(0.08f, 1.05f), act::scaleTo(0.05f, 1)}));

    KASound::playEffectSound("UI_7");
    Node* glass = addChild(ui::ImageView::create("suiping.png"), kGlassTag, kGlassTag);
    glass->setPosition(size().at({0.5f, 0.45f}));
    glass->setScale(1.8f);

    const auto jolt = [](float seconds, float rise) { return act::moveBy(seconds, {0, rise}); };
    // The shaking runs on the scene, so this layer can be closed before it ends; the call then
    // does nothing.
    const auto proceed = whileAlive(this, [this] {
        if (isOnStage()) goGame();
    });
    // The moves add up to zero (10 - 20 + 15 - 10 + 5), which leaves the scene where it was, and
    // take 0.275 s, about as long as the fist's landing.
    Director::instance().runningScene()->run(act::sequence(
        {jolt(0.05f, 10), jolt(0.1f, -20), jolt(0.05f, 15), jolt(0.05f, -10), jolt(0.025f, 5), act::call(proceed)}));
}

void NewSLVInfoLayer::goGame() {
    const AreaDesc* area = AreaLib::getAreaDesc(area_);
    if (!area) return clearBlow();
    RoleProfile& role = currentRole();
    // Only trials are checked here; for the other modes enterGame's stamina check is the last one
    // before the request.
    if (const auto refusal = mode_ == PveMode::Trial ? trialRefusal(role, *area) : std::nullopt) {
        WeakTipEnum::showPromptWithRetCode(*refusal);
        return clearBlow();
    }
    // A story mission asks for helpers first when the friends module is open; the entry request
    // then comes from HelpBattleFriendLayer.
    if (mode_ == PveMode::Story && role.GetModularOpenInfor(Module::Friends) != 0) {
        KAAction::SendFriendAssistFight();
    } else {
        KAAction::SendApplyEnterFight(static_cast<int>(mode_), area_, kNoHelper, difficulty_);
    }
    ready_ = true;
}

}  // namespace kx
