/*
 * Shows the missions of the current mode or city as pages of cards and carries the player's choice
 * through to battle. SetSelect has to come before onEnter to count, because that is where the
 * cards are built; onExit removes them again. A tap goes through OnClick, which moves the
 * selection, and then to a popup or a purchase prompt. The requests are sent from there or from
 * the helper list, and the replies come back as notifications. Their handlers read selectedArea_
 * and selectedDifficulty_, so this layer's selection, not the reply, says which level is entered.
 */
#include "ui/missions/select/SelectMissionLayer.h"
#include "ui/kit/guide/NewguideLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/app/SceneManager.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/WeakTips.h"
#include "ui/missions/select/HelpBattleFriendLayer.h"
#include "ui/missions/select/NewSLVInfoLayer.h"
#include "world/battle/BattleManager.h"
#include "world/combat/FighterInfo.h"

namespace kx {
namespace {

constexpr int kCardsPerPage = 5;
constexpr Size kPageSize{876, 410};
constexpr int kPopupZ = 2500;

/// The levels whose preselection starts a guide.
constexpr std::pair<int, int> kGuidedLevels[]{{1001020, 17}, {1001021, 18}};
constexpr int kGuideTag = 2560;

// Gives the bottom left corner of a place: index 7 is column 2, so x is 2 * 176 - 2 = 350 and y is
// 410 - 370 = 40. The page is index / kCardsPerPage, which is left to the caller.
Vec2 placeOnPage(int index) {
    constexpr Size kCard = CUISelectMissionItem::kSize;
    return {static_cast<float>(index % kCardsPerPage) * kCard.width - 2, kPageSize.height - kCard.height};
}

}  // namespace

bool SelectMissionLayer::init() {
    if (!UITemplat::init() || !loadContent("SelectMissiondLayer.json")) return false;
    KASound::PlayOtherBtnSound();
    for (const char* name : {"EnterBtn", "SaoDangBtn", "PassBtn_BuyTimes"}) {
        content()->onTap(name, [] { KASound::PlayOtherBtnSound(); });
    }
    return true;
}

void SelectMissionLayer::SetSelect(int level, int count) {
    preselectedLevel_ = level;
    sweepCount_ = count;
}

int SelectMissionLayer::changeLayerName() {
    if (mode_ == PveMode::Trial) return LayerId::Trials;
    return mode_ == PveMode::Seal ? LayerId::Seals : LayerId::StoryMissions;
}

void SelectMissionLayer::OpenOverLaeyr() {
    // A level id holds its area in all but the last digit: 1001021 / 10 is area 100102. No
    // progress record means that the area is locked.
    if (preselectedLevel_ && !currentRole().getObjMission(*preselectedLevel_ / 10, mode_)) {
        WeakTipEnum::showPromptWithRetCode(MissionPrompt::kLocked);
    }
}

void SelectMissionLayer::closeLayer() {
    // Only the first call leaves; repeated taps find the flag set.
    if (std::exchange(leaving_, true)) return;
    KASound::PlayCancleBtnSound();
    SceneManager::backToCity();
}

void SelectMissionLayer::onEnter() {
    UITemplat::onEnter();
    showHeading();
    // Comes before scheduleUpdate and startGuide, since both depend on the pages, and update also
    // on the dots.
    buildPages();
    scheduleUpdate();
    startGuide();

    observeOnStage("PveEnter", [this](const ResponseData& reply) { enterBattle(reply); });
    observeOnStage("AssistlistInfo", [this](const ResponseData& reply) { pickHelper(reply); });
    observeOnStage("AreaBuyTimes", [this](const ResponseData& reply) {
        if (!reply.ok()) return;
        WeakTipEnum::showPromptWithRetCode(MissionPrompt::kPurchased);
        refreshTries();
    });
    for (const char* triesChanged : {"shilianshengyucishu", "fengyinshegnyucishu"}) {
        observeOnStage(triesChanged, [this] { refreshTries(); });
    }
}

void SelectMissionLayer::onExit() {
    UITemplat::onExit();
    // Undoes buildPages, so that a return to the stage starts from nothing. cards_ must be empty
    // by then, because addCard takes its size as the next index.
    content()->removeChild(pages_);
    content()->removeChild(dots_);
    cards_.clear();
    removeChildByTag(kGuideTag);
}

void SelectMissionLayer::update(float /*elapsedSeconds*/) {
    // The dots hold the last page seen, so a turn is noticed and sounded once. buildPages sets
    // both to the same page, which keeps the opening silent.
    if (pages_->currentPage() == dots_->current()) return;
    KASound::playturnPage();
    dots_->SetCurValue(pages_->currentPage());
}

void SelectMissionLayer::showHeading() {
    if (!hasDailyTries(mode_)) {
        return content()->setPicture("Image_LVTitle", fmt::format("chapter{}.png", currentRole().cityId));
    }
    constexpr float kLift = 30;  // Into the room of the story's hint.
    content()->hide("ImageView_146359");
    content()->hide("Label_147910");
    content()->setPicture("ImageView_985", mode_ == PveMode::Trial ? "shilianzhidi-wb.png" : "fengyinzhanchang-wb.png");
    content()->setY(kLift + (height() - content()->height()) / 2);
}

void SelectMissionLayer::buildPages() {
    pages_ = content()->addChildAt(ui::PageView::create(kPageSize), {42, 20}, 100);
    pages_->setName("pages");
    selectedArea_ = nextArea_ = 0;
    for (const AreaDesc* area : areasOf(mode_, currentRole().cityId)) addCard(*area);
    // Fills up the last page: 7 cards get vacant places 7, 8 and 9, while 5 or 10 cards get none.
    for (int vacant = static_cast<int>(cards_.size()); vacant % kCardsPerPage != 0; ++vacant) {
        // The picture is placed by its middle and a card by its corner, hence the added half card.
        pages_->page(vacant / kCardsPerPage)
            ->addChildAt(ui::ImageView::create("mission-vacant.png"), placeOnPage(vacant) + Card::kSize.centre());
    }

    // The preselected mission if it is open, else the last one that is.
    int shown = 0;
    for (int index = 0; index < std::ssize(cards_); ++index) {
        Card& card = *cards_[index];
        if (card.isLocked()) continue;
        // Overwritten by each open card, so without a match the last open one remains selected.
        selectedArea_ = card.getLvID();
        shown = index / kCardsPerPage;
        if (preselectedLevel_ && *preselectedLevel_ / 10 == selectedArea_) {
            card.SetGuide(*preselectedLevel_ % 10 == 0 ? Difficulty::kNormal : Difficulty::kHard);
            break;
        }
    }
    // Needed for the locked cards too: nextArea_ was found only while they were being added, and
    // this call gives them their final look.
    RefreshSelect(selectedArea_);
    pages_->jumpTo(shown);

    dots_ = content()->addChildAt(PagePoint::create(), {480, 30}, 500);
    dots_->SetMaxValue(pages_->pageCount());
    dots_->SetCurValue(shown);
}

void SelectMissionLayer::addCard(const AreaDesc& area) {
    Card* card = Card::create();
    if (!card) return;
    RoleProfile& role = currentRole();
    const ObjMission* progress = role.getObjMission(area.id, mode_);
    // Creates the buttons that the calls below use.
    card->SetInfor(area.id, mode_);
    card->SetCallBack([this](Card& tapped, Card::Control control) { OnClick(tapped, control); });
    card->SetStar(progress ? progress->stars : Card::kNoStars);
    card->SetLock(!progress, nextArea_);
    if (progress) {
        card->setHStarNum(progress->hardStars);
        card->SetSLCount(progress->level);
    } else if (!cards_.empty() && std::ranges::none_of(cards_, &Card::isLocked) &&
               role.getObjMission(cards_.back()->getLvID(), mode_)->state != 0) {
        // At most one card becomes the next: it is the first locked one, and only if the mission
        // before it has a nonzero state. The cards before it are all open, so the record read
        // there exists. SetLock above ran without this value; RefreshSelect repeats it.
        nextArea_ = area.id;
        card->SetOpenLevel(area.openLevel);
    }

    const int index = static_cast<int>(cards_.size());
    if (index % kCardsPerPage == 0) pages_->addPage();
    cards_.emplace_back(pages_->page(index / kCardsPerPage)->addChildAt(card, placeOnPage(index)));
}

void SelectMissionLayer::startGuide() {
    if (auto* overlay = NewguideLayer::createNewguide(this, GuideMode::Missions)) overlay->setTag(kGuideTag);
    for (const auto& [level, guide] : kGuidedLevels) {
        if (preselectedLevel_ != level) continue;
        postNotification("ChangeGuideIndex", guide);
        // Keeps the guided card in view, as the player can't swipe to another page.
        pages_->setTouchable(false);
    }
}

void SelectMissionLayer::RefreshSelect(int area) {
    selectedArea_ = area;
    for (const auto& card : cards_) {
        const bool chosen = !card->isLocked() && card->getLvID() == area;
        card->SetSelect(chosen);
        // For the chosen card this also makes Btn_pt touchable again after chooseNormal has turned
        // it off.
        if (chosen || card->isLocked()) card->SetLock(card->isLocked(), nextArea_);
    }
    RefreshInfor(area);
}

void SelectMissionLayer::RefreshInfor(int area) {
    const AreaDesc* desc = AreaLib::getAreaDesc(area);
    const ObjMission* progress = currentRole().getObjMission(area, mode_);
    ui::Layout& panel = *content();
    panel.show("facts", desc && progress);
    if (!desc || !progress) return;

    panel.setNumber("Label_68053", desc->pveRest);
    panel.setNumber("Label_9173_0_2", desc->expirence);
    panel.setNumber("Label_9173_0_0_1", desc->coin);
    panel.setNumber("Label_9173_0_0_0_0", desc->exploit);
    panel.show("Label_9173_0_0_0", desc->exploit != 0);
    panel.setNumber("Label_9173", progress->level);
    panel.show("ImageView_982", hasDailyTries(mode_));
    panel.show("ImageView_979_0", mode_ == PveMode::Story && progress->state != 0);
}

void SelectMissionLayer::refreshTries() {
    for (const auto& card : cards_) {
        // Reads the role's records anew, so they have to be up to date before the notification is
        // posted.
        if (!card->isLocked()) card->SetSLCount(triesLeft(currentRole(), card->getLvID(), mode_));
    }
    RefreshInfor(selectedArea_);
}

void SelectMissionLayer::OnClick(Card& card, Card::Control control) {
    KASound::PlayOtherBtnSound();
    if (card.isLocked()) return;
    // Comes first because the choices below work on selectedArea_.
    RefreshSelect(card.getLvID());
    switch (control) {
        case Card::Control::Icon: return;
        case Card::Control::Normal: return chooseNormal(card);
        case Card::Control::Hard: return chooseHard(card);
        case Card::Control::BuyTries: return offerTry(card.getLvID());
    }
}

void SelectMissionLayer::chooseNormal(Card& card) {
    selectedDifficulty_ = Difficulty::kNormal;
    if (hasDailyTries(mode_) && triesLeft(currentRole(), selectedArea_, mode_) < 1) {
        WeakTipEnum::showPromptWithRetCode(MissionPrompt::kNoTriesLeft);
        // A further tap on it does nothing until RefreshSelect chooses this card again, through
        // its icon for example.
        return card.find("Btn_pt")->setTouchable(false);
    }
    openPopup(card.GetStarNum());
}

void SelectMissionLayer::chooseHard(const Card& card) {
    selectedDifficulty_ = Difficulty::kHard;
    // The stars won on normal open the hard level, but the popup shows those won on hard.
    if (card.GetStarNum() >= kFullStars) return openPopup(card.getHStarNum());
    BuyTimesTips::offer(tr("areaDesc.areauiDesc.areauiDesc_2", {{"areaName", card.getLvName()}}), DialogType::OkOnly);
}

void SelectMissionLayer::openPopup(int stars) {
    NewSLVInfoLayer* popup = addChild(NewSLVInfoLayer::create(), kPopupZ);
    if (!popup) return;
    // Kept so that the replies can clear its animation.
    popup_ = popup;
    popup->makeData(selectedArea_, selectedDifficulty_, hasDailyTries(mode_));
    popup->SetMode(mode_);
    popup->SetStar(stars);
    popup->setSweepCount(sweepCount_);
}

void SelectMissionLayer::offerTry(int area) {
    const auto offer = offerOfTry(currentRole(), area, mode_);
    if (!offer) return;
    if (offer->verdict == TryOffer::Verdict::NeedsVip) {
        BuyTimesTips::offer(tr("prompt.P43"), DialogType::UpgradeVip, ConfirmValue::RechargeInCity);
    } else if (offer->verdict == TryOffer::Verdict::NeedsDiamonds) {
        BuyTimesTips::offer(tr("prompt.P47"), DialogType::Recharge, ConfirmValue::RechargeInCity);
    } else {
        const int purchaseType = static_cast<int>(mode_) + 1;
        // Nothing is sent until the player confirms. The area is captured, so a later selection
        // does not change the purchase.
        BuyTimesTips::ask(tr("prompt.P94", {{"Num", offer->price}}), "BuyCountBtn",
                          [purchaseType, area] { KAAction::SendBuyCount(purchaseType, area); });
    }
}

void SelectMissionLayer::enterBattle(const ResponseData& reply) {
    const AreaDesc* area = AreaLib::getAreaDesc(selectedArea_);
    if (!reply.ok() || !area) {
        // No battle follows, so the fist and the glass would otherwise stay on the popup.
        if (popup_) popup_->clearBlow();
        return;
    }
    // The player comes first; a helper joins only if the reply's array starts with an object. Two
    // fighters then make the battle a FriendPve.
    FighterList fighters{FighterInfo::createWithRole(currentRole())};
    if (const auto& helper = JsonUtil::element(JsonUtil::member(reply.data, "array"), 0); helper.isObject()) {
        fighters.emplace_back(FighterInfo::createWithJson(helper))->isHelper = true;
    }
    for (const auto& fighter : fighters) fighter->isPveEntry = true;

    const GameType type = fighters.size() > 1 ? GameType::FriendPve : GameType::SinglePve;
    BattleManager& manager = BattleManager::sharedManager();
    manager.setPickUp(area->coin, JsonUtil::getIntValue(reply.data, "count"), area->type);
    manager.enterGame(levelIdOf(*area, selectedDifficulty_), type, std::move(fighters));
    manager.realEnterGame();
}

void SelectMissionLayer::pickHelper(const ResponseData& reply) {
    // Whether or not the reply is good, the blow is over: a battle now waits for the player's
    // choice.
    if (popup_) popup_->clearBlow();
    HelpBattleFriendLayer* picker = reply.ok() ? addChild(HelpBattleFriendLayer::create(), kPopupZ) : nullptr;
    if (!picker) return;
    std::vector<sFriendBaseInfo> friends;
    for (const auto& entry : JsonUtil::elements(JsonUtil::member(reply.data, "inviteFriend"))) {
        friends.push_back(sFriendBaseInfo::fromJson(entry));
    }
    picker->SetInfo(friends, selectedArea_, selectedDifficulty_);
}

}  // namespace kx
